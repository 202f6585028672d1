#include "pricetable/windows/VisualizadorRelatorio.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "pricetable/windows/IconesVisualizador.h"

namespace windows {

VisualizadorRelatorio::VisualizadorRelatorio(QWidget* parent)
    : QWidget(parent),
      printer_(QPrinter::HighResolution),
      toolbar_(new QToolBar(this)),
      preview_(new QPrintPreviewWidget(&printer_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(preview_, 1);
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);  // a tool without a picture shows its caption
    CriaFerramentas();
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &VisualizadorRelatorio::Pinta);
}

VisualizadorRelatorio::~VisualizadorRelatorio() = default;

// The viewer's own tools: pictures for the page tools, words for printing and the history, and
// texts in the viewer's own language; a window changes captions and tooltips by position.
void VisualizadorRelatorio::CriaFerramentas() {
    using IconesVisualizador::Icone;
    Acrescenta(QStringLiteral("Table of Contents"), Icone::Indice, nullptr)->setEnabled(false);
    Separador();
    Acrescenta(QStringLiteral("&Print..."), std::nullopt, &VisualizadorRelatorio::ImprimeComDialogo);
    Separador();
    Acrescenta(QStringLiteral("Copy"), Icone::Copiar, &VisualizadorRelatorio::CopiarClick);
    Separador();
    Acrescenta(QStringLiteral("Find"), Icone::Procurar, &VisualizadorRelatorio::ProcurarClick);
    procura_ = new QLineEdit(this);
    procura_->setFixedWidth(120);
    accaoProcura_ = toolbar_->addWidget(procura_);
    accaoProcura_->setVisible(false);
    connect(procura_, &QLineEdit::returnPressed, this, [this] { Procura(procura_->text()); });
    Separador();
    connect(Acrescenta(QStringLiteral("Single Page"), Icone::PaginaSimples, nullptr), &QAction::triggered,
            preview_, &QPrintPreviewWidget::setSinglePageViewMode);
    connect(Acrescenta(QStringLiteral("Multiple Pages"), Icone::PaginasMultiplas, nullptr),
            &QAction::triggered, preview_, &QPrintPreviewWidget::setAllPagesViewMode);
    Separador();
    connect(Acrescenta(QStringLiteral("Zoom Out"), Icone::Diminuir, nullptr), &QAction::triggered, preview_,
            [this] { preview_->zoomOut(); });
    connect(Acrescenta(QStringLiteral("Zoom In"), Icone::Aumentar, nullptr), &QAction::triggered, preview_,
            [this] { preview_->zoomIn(); });
    Separador();
    Separador();
    Acrescenta(QStringLiteral("Previous Page"), Icone::Anterior, &VisualizadorRelatorio::PaginaAnteriorClick);
    Acrescenta(QStringLiteral("Next Page"), Icone::Seguinte, &VisualizadorRelatorio::PaginaSeguinteClick);
    numero_ = new QLabel(this);
    tools_.push_back(toolbar_->addWidget(numero_));
    Separador();
    Acrescenta(QStringLiteral("Forward"), std::nullopt, &VisualizadorRelatorio::AvancarClick);
    Acrescenta(QStringLiteral("Back"), std::nullopt, &VisualizadorRelatorio::RecuarClick);
}

QAction* VisualizadorRelatorio::Acrescenta(const QString& caption,
                                           std::optional<IconesVisualizador::Icone> icone,
                                           void (VisualizadorRelatorio::*acao)()) {
    QAction* tool = toolbar_->addAction(caption);
    tool->setToolTip(QString(caption).remove(u'&').remove(QStringLiteral("...")));
    if (icone) tool->setIcon(IconesVisualizador::Desenha(*icone));
    if (acao != nullptr) connect(tool, &QAction::triggered, this, acao);
    tools_.push_back(tool);
    return tool;
}

void VisualizadorRelatorio::Separador() { tools_.push_back(toolbar_->addSeparator()); }

QAction& VisualizadorRelatorio::Tool(int index) const { return *tools_.at(static_cast<size_t>(index)); }

void VisualizadorRelatorio::FerramentasEmPortugues() {
    const std::pair<Ferramenta, const char*> dicas[] = {
        {Imprimir, "Imprimir"},
        {Copiar, "Copiar"},
        {Procurar, "Procurar"},
        {PaginaSimples, "Página Simples"},
        {PaginasMultiplas, "Páginas Múltiplas"},
        {Diminuir, "Diminuir"},
        {Aumentar, "Aumentar"},
        {PaginaAnterior, "Página anterior"},
        {PaginaSeguinte, "Página seguinte"},
    };
    for (const auto& [tool, dica] : dicas) Tool(tool).setToolTip(QString::fromUtf8(dica));
    Tool(Avancar).setText(QStringLiteral("Avançar"));
    Tool(Recuar).setText(QStringLiteral("Recuar"));
}

QAction& VisualizadorRelatorio::InsereTool(int index, const QString& caption) {
    auto* tool = new QAction(caption, this);
    tool->setToolTip(QString(caption).remove(u'&'));
    const auto posicao = tools_.begin() + index;
    toolbar_->insertAction(posicao == tools_.end() ? nullptr : *posicao, tool);
    tools_.insert(posicao, tool);
    return *tool;
}

int VisualizadorRelatorio::ProcuraTool(int identificador) const {
    for (size_t i = 0; i < tools_.size(); ++i) {
        bool numero = false;
        if (tools_[i]->data().toInt(&numero) == identificador && numero) return static_cast<int>(i);
    }
    return -1;
}

void VisualizadorRelatorio::Documento(std::shared_ptr<const PaginasGrelha> paginas) {
    paginas_ = std::move(paginas);
    linhaEncontrada_ = -1;
    historico_.clear();
    posicaoHistorico_ = 0;
}

void VisualizadorRelatorio::Mostra() {
    if (paginas_ != nullptr) paginas_->Prepara(printer_);
    preview_->updatePreview();
    historico_.clear();
    MudaPagina(1);
}

int VisualizadorRelatorio::PaginaActual() const { return preview_->currentPage(); }
int VisualizadorRelatorio::NumeroPaginas() const { return preview_->pageCount(); }

void VisualizadorRelatorio::ImprimeComDialogo() {
    QPrintDialog dialogo(&printer_, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    preview_->print();
    printer_.setPrintRange(QPrinter::AllPages);
}

void VisualizadorRelatorio::Imprime(QPrinter& printer) const {
    if (paginas_ == nullptr) return;
    paginas_->Prepara(printer);
    paginas_->Desenha(printer);
}

void VisualizadorRelatorio::Pinta(QPrinter* printer) {
    if (paginas_ != nullptr) paginas_->Desenha(*printer);
}

void VisualizadorRelatorio::MudaPagina(int pagina) {
    if (pagina < 1 || pagina > std::max(1, NumeroPaginas())) return;
    preview_->setCurrentPage(pagina);
    if (!navegandoHistorico_) {
        if (!historico_.empty()) historico_.resize(posicaoHistorico_ + 1);
        historico_.push_back(pagina);
        posicaoHistorico_ = historico_.size() - 1;
    }
    ActualizaNumero();
}

void VisualizadorRelatorio::ActualizaNumero() {
    numero_->setText(QStringLiteral(" %1 / %2 ").arg(PaginaActual()).arg(NumeroPaginas()));
}

void VisualizadorRelatorio::AvancarClick() {
    if (posicaoHistorico_ + 1 >= historico_.size()) return;
    navegandoHistorico_ = true;
    MudaPagina(historico_[++posicaoHistorico_]);
    navegandoHistorico_ = false;
}

void VisualizadorRelatorio::RecuarClick() {
    if (posicaoHistorico_ == 0 || historico_.empty()) return;
    navegandoHistorico_ = true;
    MudaPagina(historico_[--posicaoHistorico_]);
    navegandoHistorico_ = false;
}

// The search field shows and hides by turns.
void VisualizadorRelatorio::ProcurarClick() {
    accaoProcura_->setVisible(!accaoProcura_->isVisible());
    if (accaoProcura_->isVisible()) procura_->setFocus();
}

bool VisualizadorRelatorio::Procura(const QString& texto) {
    if (paginas_ == nullptr || texto.isEmpty()) return false;
    const int row = paginas_->ProcuraLinha(texto, linhaEncontrada_);
    if (row < 0) return false;
    linhaEncontrada_ = row;
    MudaPagina(paginas_->PaginaDaLinha(row, printer_));
    return true;
}

// The page in view, as a picture, to the clipboard.
void VisualizadorRelatorio::CopiarClick() { QApplication::clipboard()->setPixmap(preview_->grab()); }

}  // namespace windows
