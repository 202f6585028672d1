#include "pricetable/ValidadorPasta.h"

#include <QFileInfo>

bool ValidadorPasta::Valida(QString& sPasta) const {
    const QFileInfo info(sPasta);
    return info.isDir() && info.isReadable() && info.isExecutable();
}
