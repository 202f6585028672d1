#pragma once
// The common folder under which the maker's own folder ("Tervon") lies: the first system-wide
// configuration folder (the first entry of XDG_CONFIG_DIRS, /etc/xdg when that is not set).
#include <QString>

class PastaComum {
  public:
    QString Caminho() const;
};
