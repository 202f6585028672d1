#pragma once
// The maker's folder check: a folder can be used when it exists, is a folder and can be read.
#include <QString>

class ValidadorPasta {
  public:
    bool Valida(QString& sPasta) const;
};
