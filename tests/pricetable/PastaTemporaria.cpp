#include "PastaTemporaria.h"

#include <QDir>
#include <QFileInfo>

QString PastaTemporaria::Escreve(const QString& relativo, const QByteArray& conteudo) const {
    const QString caminho = Caminho(relativo);
    QDir().mkpath(QFileInfo(caminho).path());
    QFile file(caminho);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(conteudo);
    return caminho;
}
