#include "pricetable/windows/PaginasGrelha.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "pricetable/Twips.h"
#include "pricetable/windows/GrelhaDados.h"
#include "pricetable/windows/RecordsetModel.h"

namespace windows {
namespace {

constexpr double kTwipsPorPolegada = 1440;
constexpr double kTwipsPorPonto = 20;
constexpr double kFolga = 40;  // the space between a cell's border and its text

// The painter works in twips, so a font's size is given in twips too.
QFont EmTwips(QFont fonte) {
    const double pontos = fonte.pointSizeF() > 0 ? fonte.pointSizeF() : 8;
    fonte.setPixelSize(static_cast<int>(std::lround(pontos * kTwipsPorPonto)));
    return fonte;
}

}  // namespace

struct PaginasGrelha::Medidas {
    double largura = 0;  // the page's printable area, in the painter's units
    double altura = 0;
    double escala = 1;  // below 1 when the columns are wider than the page
    double cabecalho = 0;
    double linha = 0;
    double rodape = 0;
    int linhasPorPagina = 1;
    int paginas = 1;
    QFont fonte;
    QFont fonteCabecalho;
    QFont fonteRodape;
};

PaginasGrelha::PaginasGrelha(const RecordsetModel& model, std::vector<int> larguras,
                             ImpressaoGrelha impressao, QFont fonte)
    : model_(model),
      larguras_(std::move(larguras)),
      impressao_(std::move(impressao)),
      fonte_(std::move(fonte)) {}

std::shared_ptr<const PaginasGrelha> PaginasGrelha::DaGrelha(GrelhaDados& grelha,
                                                             const ImpressaoGrelha& impressao) {
    std::vector<int> larguras;
    for (int col = 0; col < grelha.Modelo().columnCount(); ++col)
        larguras.push_back(Twips(grelha.columnWidth(col)));
    return std::make_shared<PaginasGrelha>(grelha.Modelo(), std::move(larguras), impressao, grelha.font());
}

void PaginasGrelha::Prepara(QPrinter& printer) const {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(impressao_.margens) / kTwipsPorPonto, QPageLayout::Point);
}

PaginasGrelha::Medidas PaginasGrelha::Mede(QPaintDevice* device, const QRectF& pagina) const {
    Medidas m;
    const double colunas = std::accumulate(larguras_.begin(), larguras_.end(), 0.0);
    m.escala = colunas > pagina.width() ? pagina.width() / colunas : 1.0;
    m.largura = pagina.width() / m.escala;
    m.altura = pagina.height() / m.escala;
    m.fonte = EmTwips(fonte_);
    m.fonteCabecalho = EmTwips(impressao_.fonteCabecalho);
    QFont rodape = fonte_;
    rodape.setPointSizeF(impressao_.tamanhoFonteRodape);
    m.fonteRodape = EmTwips(rodape);
    const QStringList linhas = impressao_.textoCabecalho.split(QStringLiteral("\r\n"));
    const double texto = impressao_.textoCabecalho.isEmpty()
                             ? 0
                             : QFontMetricsF(m.fonteCabecalho, device).lineSpacing() * linhas.size();
    m.cabecalho = std::max<double>(impressao_.alturaCabecalho, texto);
    m.linha = QFontMetricsF(m.fonte, device).height() + 2 * kFolga;
    m.rodape = std::max<double>(impressao_.alturaRodape, QFontMetricsF(m.fonteRodape, device).height());
    const double corpo = m.altura - m.cabecalho - m.rodape - m.linha;
    m.linhasPorPagina = std::max(1, static_cast<int>(std::floor(corpo / m.linha)));
    const int rows = model_.rowCount();
    m.paginas = std::max(1, (rows + m.linhasPorPagina - 1) / m.linhasPorPagina);
    return m;
}

PaginasGrelha::Medidas PaginasGrelha::Mede(QPrinter& printer) const {
    return Mede(&printer, QRectF(QPointF(), printer.pageLayout().paintRect(QPageLayout::Inch).size() *
                                                kTwipsPorPolegada));
}

int PaginasGrelha::PaginaDaLinha(int row, QPrinter& printer) const {
    return row / Mede(printer).linhasPorPagina + 1;
}

int PaginasGrelha::ProcuraLinha(const QString& texto, int depoisDe) const {
    const int rows = model_.rowCount();
    for (int i = 1; i <= rows; ++i) {
        const int row = (depoisDe + i) % rows;
        for (int col = 0; col < model_.columnCount(); ++col)
            if (model_.Texto(row, col).contains(texto, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

void PaginasGrelha::Desenha(QPrinter& printer) const {
    QPainter painter(&printer);
    const double porTwip = printer.resolution() / kTwipsPorPolegada;
    painter.scale(porTwip, porTwip);
    const Medidas m = Mede(printer);
    painter.scale(m.escala, m.escala);
    const bool intervalo = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int primeira = intervalo ? printer.fromPage() : 1;
    const int ultima = intervalo ? std::min(printer.toPage(), m.paginas) : m.paginas;
    for (int p = primeira; p <= ultima; ++p) {
        if (p > primeira) printer.newPage();
        DesenhaPagina(painter, m, p, m.paginas);
    }
}

void PaginasGrelha::DesenhaPagina(QPainter& painter, const Medidas& m, int pagina, int paginas) const {
    DesenhaCabecalho(painter, m);
    double topo = m.cabecalho;
    DesenhaLinha(painter, m, topo, -1);
    const int primeira = (pagina - 1) * m.linhasPorPagina;
    const int ultima = std::min(model_.rowCount(), primeira + m.linhasPorPagina);
    for (int row = primeira; row < ultima; ++row) DesenhaLinha(painter, m, topo += m.linha, row);
    DesenhaRodape(painter, m, pagina, paginas);
}

void PaginasGrelha::DesenhaCabecalho(QPainter& painter, const Medidas& m) const {
    double margemTexto = 0;
    const QPixmap& imagem = impressao_.imagemCabecalho;
    if (!imagem.isNull() && m.cabecalho > 0) {
        const double lado = std::min<double>(
            impressao_.alturaCabecalho > 0 ? impressao_.alturaCabecalho : m.cabecalho, m.cabecalho);
        const QRectF destino(0, 0, lado * imagem.width() / imagem.height(), lado);
        painter.drawPixmap(destino, imagem, QRectF(imagem.rect()));
        margemTexto = destino.width() + kFolga;
    }
    painter.setFont(m.fonteCabecalho);
    painter.setPen(Qt::black);
    const QRectF area(margemTexto, 0, m.largura - 2 * margemTexto, m.cabecalho);
    const double espaco = QFontMetricsF(m.fonteCabecalho, painter.device()).lineSpacing();
    double y = 0;
    for (const QString& linha : impressao_.textoCabecalho.split(QStringLiteral("\r\n"))) {
        painter.drawText(QRectF(area.left(), y, area.width(), espaco), Qt::AlignHCenter | Qt::AlignVCenter,
                         linha);
        y += espaco;
    }
}

// One row of the table; row -1 is the row of the column captions.
void PaginasGrelha::DesenhaLinha(QPainter& painter, const Medidas& m, double topo, int row) const {
    const bool captions = row < 0;
    QFont fonte = m.fonte;
    fonte.setBold(captions);
    painter.setFont(fonte);
    const QPen borda(Qt::darkGray, 10);
    double x = 0;
    for (int col = 0; col < static_cast<int>(larguras_.size()) && col < model_.columnCount(); ++col) {
        const QRectF celula(x, topo, larguras_[static_cast<size_t>(col)], m.linha);
        if (captions) painter.fillRect(celula, QColor(230, 230, 230));
        painter.setPen(borda);
        painter.drawRect(celula);
        const Qt::Alignment lado = captions               ? Qt::AlignHCenter
                                   : model_.Numerico(col) ? Qt::AlignRight
                                                          : Qt::AlignLeft;
        painter.setPen(Qt::black);
        painter.drawText(celula.adjusted(kFolga, 0, -kFolga, 0), lado | Qt::AlignVCenter,
                         captions ? model_.Caption(col) : model_.Texto(row, col));
        x += celula.width();
    }
}

void PaginasGrelha::DesenhaRodape(QPainter& painter, const Medidas& m, int pagina, int paginas) const {
    QString texto = impressao_.textoRodape;
    texto.replace(QStringLiteral("{pagecount}"), QString::number(paginas));
    texto.replace(QStringLiteral("{page}"), QString::number(pagina));
    painter.setFont(m.fonteRodape);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, m.altura - m.rodape, m.largura, m.rodape), Qt::AlignHCenter | Qt::AlignVCenter,
                     texto);
}

}  // namespace windows
