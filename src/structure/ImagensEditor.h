#pragma once
// The keys of the pictures that the editor grid shows, in the order an image list is filled with them.
#include <QStringList>

namespace ctl {

inline const QStringList& ChavesImagensEditor() {
    static const QStringList chaves = {"MARKSELECTED",
                                       "MARKUNSELECTED",
                                       "OBRIGATORIO",
                                       "COMERCIAL",
                                       "PRINTER",
                                       "ETQPRINTER",
                                       "FOLDERCARACTERISTICAS",
                                       "FOLDERESTRUTURA",
                                       "FOLDERKITENTREGA",
                                       "SUBFOLDERESTRUTURA",
                                       "SUBFOLDERKITENTREGA",
                                       "ARTIGO",
                                       "OPCAO"};
    return chaves;
}

}  // namespace ctl
