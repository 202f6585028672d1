#include "pricetable/windows/IconesVisualizador.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace windows::IconesVisualizador {
namespace {

constexpr int kLado = 16;

// A magnifying glass; sinal -1 with a minus, 1 with a plus, 0 plain.
void Lupa(QPainter& p, int sinal) {
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
    if (sinal != 0) p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (sinal > 0) p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
}

void Seta(QPainter& p, bool direita) {
    QPainterPath seta;
    seta.moveTo(direita ? 5 : 11, 3);
    seta.lineTo(direita ? 11 : 5, 8);
    seta.lineTo(direita ? 5 : 11, 13);
    seta.closeSubpath();
    p.setBrush(p.pen().color());
    p.drawPath(seta);
}

void Paginas(QPainter& p, Icone icone) {
    switch (icone) {
        case Icone::Indice:
            for (int y : {4, 8, 12}) p.drawLine(3, y, 13, y);
            break;
        case Icone::Copiar:
            p.drawRect(QRectF(1.5, 1.5, 8, 10));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6.5, 4.5, 8, 10));
            break;
        case Icone::PaginaSimples:
            p.drawRect(QRectF(4.5, 1.5, 7, 13));
            break;
        case Icone::PaginasMultiplas:
            for (double x : {1.5, 8.5})
                for (double y : {1.5, 8.5}) p.drawRect(QRectF(x, y, 6, 6));
            break;
        default:
            break;
    }
}

}  // namespace

QIcon Desenha(Icone icone) {
    QPixmap imagem(kLado, kLado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    switch (icone) {
        case Icone::Procurar:
            Lupa(p, 0);
            break;
        case Icone::Diminuir:
            Lupa(p, -1);
            break;
        case Icone::Aumentar:
            Lupa(p, 1);
            break;
        case Icone::Anterior:
            Seta(p, false);
            break;
        case Icone::Seguinte:
            Seta(p, true);
            break;
        default:
            Paginas(p, icone);
            break;
    }
    return QIcon(imagem);
}

}  // namespace windows::IconesVisualizador
