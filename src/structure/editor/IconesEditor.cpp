#include "structure/editor/IconesEditor.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "structure/ImagensEditor.h"
#include "structure/ListaImagensUI.h"

namespace editor {

namespace {

const QString kPrefixo = QStringLiteral("velmora:");
constexpr int kLado = 16;

void Caixa(QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 11, 11);
}

void Marcado(QPainter& p) {
    Caixa(p);
    p.setPen(QPen(QColor(0x1e, 0x8c, 0x2f), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
}

void Obrigatorio(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    p.drawEllipse(1, 1, 14, 14);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(7, 3.5, 2, 6), 1, 1);
    p.drawEllipse(QRectF(7, 11, 2, 2));
}

void Comercial(QPainter& p) {  // a price tag
    QPainterPath etiqueta;
    etiqueta.moveTo(2, 7);
    etiqueta.lineTo(8, 1);
    etiqueta.lineTo(14, 1);
    etiqueta.lineTo(14, 7);
    etiqueta.lineTo(8, 13);
    etiqueta.closeSubpath();
    p.setPen(QPen(QColor(0x8a, 0x6d, 0x00), 1));
    p.setBrush(QColor(0xf2, 0xc4, 0x1b));
    p.drawPath(etiqueta);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10, 3, 2.5, 2.5));
}

void Impressora(QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 5);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5);
}

void ImpressoraEtiquetas(QPainter& p) {
    Impressora(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xc4, 0x1b));
    p.drawRect(5, 11, 6, 3);
}

void Pasta(QPainter& p, const QColor& cor, bool pequena) {
    const qreal topo = pequena ? 5 : 3, fundo = 14, esquerda = pequena ? 3 : 1, direita = 15;
    QPainterPath pasta;
    pasta.moveTo(esquerda, topo);
    pasta.lineTo(esquerda + 5, topo);
    pasta.lineTo(esquerda + 6.5, topo + 1.5);
    pasta.lineTo(direita, topo + 1.5);
    pasta.lineTo(direita, fundo);
    pasta.lineTo(esquerda, fundo);
    pasta.closeSubpath();
    p.setPen(QPen(cor.darker(150), 1));
    p.setBrush(cor);
    p.drawPath(pasta);
    p.setBrush(cor.lighter(130));
    p.drawRect(QRectF(esquerda, topo + 3.5, direita - esquerda, fundo - topo - 3.5));
}

void Artigo(QPainter& p) {  // a box
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x2f), 1));
    p.setBrush(QColor(0xc8, 0x96, 0x5a));
    p.drawRect(2, 5, 12, 9);
    p.setBrush(QColor(0xe0, 0xb8, 0x80));
    p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(5, 2), QPointF(14, 2), QPointF(14, 5)}));
    p.drawLine(QPointF(8, 5), QPointF(8, 14));
}

void Opcao(QPainter& p) {  // a chosen radio button
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5f, 0xbf));
    p.drawEllipse(QRectF(5, 5, 6, 6));
}

using Desenho = std::function<void(QPainter&)>;

// One drawing per picture key.
const QHash<QString, Desenho>& Desenhos() {
    static const QHash<QString, Desenho> desenhos = {
        {"MARKSELECTED", Marcado},
        {"MARKUNSELECTED", Caixa},
        {"OBRIGATORIO", Obrigatorio},
        {"COMERCIAL", Comercial},
        {"PRINTER", Impressora},
        {"ETQPRINTER", ImpressoraEtiquetas},
        {"FOLDERCARACTERISTICAS", [](QPainter& p) { Pasta(p, QColor(0x8e, 0x5c, 0xc2), false); }},
        {"FOLDERESTRUTURA", [](QPainter& p) { Pasta(p, QColor(0x2f, 0x6f, 0xc8), false); }},
        {"FOLDERKITENTREGA", [](QPainter& p) { Pasta(p, QColor(0xe0, 0x83, 0x1f), false); }},
        {"SUBFOLDERESTRUTURA", [](QPainter& p) { Pasta(p, QColor(0x6f, 0xa3, 0xe8), true); }},
        {"SUBFOLDERKITENTREGA", [](QPainter& p) { Pasta(p, QColor(0xf0, 0xb0, 0x60), true); }},
        {"ARTIGO", Artigo},
        {"OPCAO", Opcao},
    };
    return desenhos;
}

QIcon Desenha(const Desenho& desenho) {
    QPixmap imagem(kLado, kLado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    desenho(p);
    p.end();
    return QIcon(imagem);
}

}  // namespace

void CarregaImagensEditor(ctl::ListaImagensUI& lista) {
    for (const QString& chave : ctl::ChavesImagensEditor()) lista.Adiciona(chave, kPrefixo + chave);
}

QIcon IconeDaFonte(const QString& sFonte) {
    static QHash<QString, QIcon> feitos;
    const auto feito = feitos.constFind(sFonte);
    if (feito != feitos.cend()) return *feito;
    QIcon icone;
    if (sFonte.startsWith(kPrefixo)) {
        const auto desenho = Desenhos().constFind(sFonte.mid(kPrefixo.size()));
        if (desenho != Desenhos().cend()) icone = Desenha(*desenho);
    } else if (!sFonte.isEmpty()) {
        icone = QIcon(sFonte);
    }
    feitos.insert(sFonte, icone);
    return icone;
}

}  // namespace editor
