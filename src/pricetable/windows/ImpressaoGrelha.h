#pragma once
// The print settings of a grid, as the grid's print-info object holds them: page margins, the page
// header (text lines, font, picture) and the page footer. Measures in twips. In the footer text
// "{page}" stands for the page number and "{pagecount}" for the number of pages.
#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <QString>

namespace windows {

struct ImpressaoGrelha {
    QMargins margens;  // left, top, right, bottom
    int alturaCabecalho = 0;
    QFont fonteCabecalho;
    QString textoCabecalho;  // lines separated by "\r\n"
    QPixmap imagemCabecalho;
    int alturaRodape = 0;
    int tamanhoFonteRodape = 8;
    QString textoRodape;
};

}  // namespace windows
