#include "pricetable/windows/LogotipoCliente.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "pricetable/mod_main.h"

namespace windows {
namespace {

QPixmap Neutro() {
    QPixmap imagem(kLadoLogotipo, kLadoLogotipo);
    imagem.fill(QColor(236, 236, 236));
    QPainter painter(&imagem);
    painter.setPen(QPen(QColor(160, 160, 160), 2));
    painter.drawRect(imagem.rect().adjusted(1, 1, -1, -1));
    return imagem;
}

}  // namespace

QPixmap LogotipoCliente() {
    if (!mod_main::gFicheiroConfig.isEmpty()) {
        const QString ficheiro =
            QFileInfo(mod_main::gFicheiroConfig).dir().filePath(QStringLiteral("logo.png"));
        QPixmap imagem;
        if (QFileInfo::exists(ficheiro) && imagem.load(ficheiro)) return imagem;
    }
    return Neutro();
}

}  // namespace windows
