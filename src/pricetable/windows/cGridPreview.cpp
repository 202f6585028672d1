#include "pricetable/windows/cGridPreview.h"

#include <QAction>
#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolBar>

#include "pricetable/windows/AspetoJanelas.h"
#include "pricetable/windows/GrelhaDados.h"
#include "pricetable/windows/PaginasGrelha.h"
#include "pricetable/windows/VisualizadorRelatorio.h"
#include "runtime/VbError.h"

namespace windows {

void cGridPreview::grid(GrelhaDados* vData) {
    grid_ = vData;
    FormataPrintInfo();
}

void cGridPreview::IconStop(const QPixmap& vData) {
    Visualizador().Tool(1).setIcon(QIcon(vData));
    Visualizador().update();
}

void cGridPreview::Preview(VisualizadorRelatorio* vData) {
    viewer_ = vData;
    FormataVisualizador();
}

GrelhaDados& cGridPreview::Grelha() const {
    if (grid_ == nullptr) vb::Raise(vb::ErrObjectRequired);
    return *grid_;
}

VisualizadorRelatorio& cGridPreview::Visualizador() const {
    if (viewer_ == nullptr) vb::Raise(vb::ErrObjectRequired);
    return *viewer_;
}

void cGridPreview::FormataPrintInfo() {
    impressao_.margens = QMargins(300, 900, 900, 900);
    impressao_.alturaCabecalho = 1000;
    impressao_.fonteCabecalho = Verdana(10, true);
    impressao_.textoCabecalho = QStringLiteral("Customizar Titulo do Mapa");
    impressao_.imagemCabecalho = QPixmap();
    impressao_.alturaRodape = 750;
    impressao_.tamanhoFonteRodape = 8;
}

void cGridPreview::FormataVisualizador() {
    VisualizadorRelatorio& v = Visualizador();
    v.Tool(2).setVisible(true);
    v.Tool(2).setText(QStringLiteral("&Imprimir"));
    v.Tool(3).setVisible(true);
    v.Tool(4).setVisible(true);
    v.FerramentasEmPortugues();
    if (v.ProcuraTool(kIdFechar) < 0) {
        v.InsereTool(1, QStringLiteral("&Fechar"));
        v.Tool(1).setData(kIdFechar);
        v.Tool(1).setVisible(true);
        v.Tool(1).setToolTip(QStringLiteral("Fechar"));
    }
    v.setGeometry(Grelha().geometry());
}

void cGridPreview::MostraPreview() {
    GrelhaDados& g = Grelha();
    VisualizadorRelatorio& v = Visualizador();
    valorGrelha_ = g.verticalScrollBar()->value();
    if (resizeRowCols_ != 0) {
        g.resizeRowsToContents();
        g.resizeColumnsToContents();
    }
    impressao_.textoRodape = QStringLiteral("Página: {page} de {pagecount} ") + operador_ +
                             QStringLiteral(" em ") +
                             QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
    v.Documento(PaginasGrelha::DaGrelha(g, impressao_));
    v.Mostra();
}

void cGridPreview::EscondePreview() {
    GrelhaDados& g = Grelha();
    VisualizadorRelatorio& v = Visualizador();
    g.verticalScrollBar()->setValue(valorGrelha_);
    v.setVisible(false);
    QFont normal = g.font();
    normal.setPointSize(8);
    g.setFont(normal);
    QFont heading = g.horizontalHeader()->font();
    heading.setPointSize(8);
    g.horizontalHeader()->setFont(heading);
    if (resizeRowCols_ != 0) g.resizeColumnsToContents();
    v.Documento(nullptr);
}

}  // namespace windows
