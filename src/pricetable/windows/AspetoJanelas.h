#pragma once
// The look that the program's windows share: their back colour, the Verdana font of their labels,
// their push buttons, their tab order, and the grid look of the price grid and the analysis map.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;

namespace windows {

class GrelhaDados;

// The back colour &H00FADAC4& given to a window.
void FundoJanela(QWidget& janela);

QFont Verdana(double pontos, bool negrito);

// A label in Verdana 8.25, placed in twips.
QLabel* Etiqueta(QWidget* parent, const QString& texto, QRect twips, bool negrito);

// A push button with its text and tooltip, placed in twips; Enter does not press it.
QPushButton* Botao(QWidget* parent, const QString& texto, const QString& dica, QRect twips);

// The focus moves through the widgets in the order given.
void EncadeiaTabulacao(std::initializer_list<QWidget*> ordem);

// The grid look (Act_Lista): Verdana 8 in the cells and the captions, rows in two alternating colours.
void Act_Lista(GrelhaDados& grelha);

}  // namespace windows
