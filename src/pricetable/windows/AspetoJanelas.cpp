#include "pricetable/windows/AspetoJanelas.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "pricetable/windows/GrelhaDados.h"

namespace windows {

void FundoJanela(QWidget& janela) {
    QPalette colours = janela.palette();
    colours.setColor(QPalette::Window, QColor(196, 218, 250));
    janela.setPalette(colours);
    janela.setAutoFillBackground(true);
}

QFont Verdana(double pontos, bool negrito) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pontos);
    font.setBold(negrito);
    return font;
}

QLabel* Etiqueta(QWidget* parent, const QString& texto, QRect twips, bool negrito) {
    auto* label = new QLabel(texto, parent);
    label->setFont(Verdana(8.25, negrito));
    label->setGeometry(twips);
    return label;
}

QPushButton* Botao(QWidget* parent, const QString& texto, const QString& dica, QRect twips) {
    auto* button = new QPushButton(texto, parent);
    button->setToolTip(dica);
    button->setGeometry(twips);
    button->setAutoDefault(false);
    return button;
}

void EncadeiaTabulacao(std::initializer_list<QWidget*> ordem) {
    QWidget* const* widgets = std::data(ordem);
    for (size_t i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void Act_Lista(GrelhaDados& grelha) {
    const QFont verdana = Verdana(8, false);
    grelha.setFont(verdana);
    grelha.horizontalHeader()->setFont(verdana);
    grelha.CoresAlternadas(QColor(245, 245, 245), QColor(248, 248, 255));
}

}  // namespace windows
