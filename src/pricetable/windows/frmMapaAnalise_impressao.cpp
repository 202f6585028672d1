// The analysis map's print preview: the print layout of the grid and the viewer's toolbar, and the
// switch between the grid and the preview in its place.
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "pricetable/windows/AspetoJanelas.h"
#include "pricetable/windows/PaginasGrelha.h"
#include "pricetable/windows/frmMapaAnalise.h"

namespace windows {

void frmMapaAnalise::btImp_Click() {
    FormataPrintGrelha();
    ImprimeGrelha();
}

void frmMapaAnalise::FormataPrintGrelha() {
    impressao_.margens = QMargins(100, 200, 200, 100);
    impressao_.alturaCabecalho = 1400;
    impressao_.fonteCabecalho = Verdana(12, true);
    impressao_.textoCabecalho = QStringLiteral("Análise Preços de Venda ");
    impressao_.textoCabecalho += QStringLiteral("\r\nGrupo: ") + sGrupo;
    impressao_.textoCabecalho += QStringLiteral("\r\nFamília: ") + sFamilia;
    impressao_.textoCabecalho += QStringLiteral("\r\nSub Família: ") + sSubFamilia;
    impressao_.textoCabecalho +=
        QStringLiteral("\r\nData: ") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    impressao_.imagemCabecalho = piclogo_->pixmap();
    impressao_.alturaRodape = 250;
    impressao_.tamanhoFonteRodape = 8;
    impressao_.textoRodape = QStringLiteral("Página: {page} de {pagecount}");
    FormataVisualizador();
}

void frmMapaAnalise::FormataVisualizador() {
    VisualizadorRelatorio& v = *visualizador_;
    v.Tool(0).setVisible(false);
    v.Tool(1).setVisible(false);
    v.Tool(2).setText(QStringLiteral("&Imprimir..."));
    v.FerramentasEmPortugues();
    v.Tool(VisualizadorRelatorio::Avancar).setToolTip(QStringLiteral("Avançar"));
    v.Tool(VisualizadorRelatorio::Recuar).setToolTip(QStringLiteral("Recuar"));
}

void frmMapaAnalise::ImprimeGrelha() {
    if (grelha_->isVisible()) {
        visualizador_->Documento(PaginasGrelha::DaGrelha(*grelha_, impressao_));
        visualizador_->Mostra();
        visualizador_->setVisible(true);
        grelha_->setVisible(false);
        btImp_->setText(QStringLiteral("Grelha"));
        btExcel_->setEnabled(false);
        visualizador_->setGeometry(grelha_->geometry());
    } else {
        visualizador_->setVisible(false);
        visualizador_->Documento(nullptr);
        grelha_->setVisible(true);
        btImp_->setText(QStringLiteral("Imprimir"));
        btExcel_->setEnabled(true);
    }
}

}  // namespace windows
