#include "pricetable/PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& PastaDefinida() {
    static QString pasta;
    return pasta;
}
}  // namespace

QString PastaPrograma() {
    if (!PastaDefinida().isEmpty()) return PastaDefinida();
    return QCoreApplication::applicationDirPath();
}

void DefinePastaPrograma(const QString& sPasta) { PastaDefinida() = sPasta; }

QString JuntaCaminho(const QString& sPasta, const QString& sRelativo) {
    return QDir::toNativeSeparators(QDir::cleanPath(sPasta + QLatin1Char('/') + sRelativo));
}
