#include "pricetable/windows/frmVelmora.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cstdlib>

#include "pricetable/PriceTableLayout.h"
#include "pricetable/Twips.h"
#include "pricetable/windows/AspetoJanelas.h"
#include "pricetable/windows/RelatorioErro.h"

namespace windows {
namespace {

const QColor kCorVersao(213, 222, 242);  // &H00F2DED5&

// A label on the system's own window background and text colours.
QLabel* EtiquetaSistema(QWidget* parent, QRect twips) {
    QLabel* label = Etiqueta(parent, QString(), twips, false);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    colours.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

frmVelmora::frmVelmora(QWidget* parent) : QWidget(parent), FimDoPrograma([] { std::exit(0); }) {
    setWindowTitle(QStringLiteral("Velmora"));
    FundoJanela(*this);
    setFixedSize(Pixels(21960), Pixels(9870));
    CriaControlos();
    OrdemTabulacao();
    LigaEventos();
}

frmVelmora::~frmVelmora() = default;

void frmVelmora::CriaControlos() {
    CriaSelecao();
    CriaComandos();
    versao_ = Etiqueta(this, QString(), TwipRect(15960, 120, 1245, 165), false);
    QPalette colours = versao_->palette();
    colours.setColor(QPalette::Window, kCorVersao);
    versao_->setPalette(colours);
    versao_->setAutoFillBackground(true);
    grelha_ = new GrelhaDados(this);
    grelha_->setGeometry(TwipRect(120, 1680, 21730, 7500));
    grelha_->hide();
    tit_[2] = EtiquetaSistema(this, TwipRect(6840, 9480, 3345, 195));
    progresso_ = new QProgressBar(this);
    progresso_->setGeometry(TwipRect(10320, 9420, 3345, 255));
    progresso_->hide();
}

void frmVelmora::CriaSelecao() {
    struct Linha {
        int index;
        int top;
        QString titulo;
        int largura;
        QString tip;
        QString tipLista;
    };
    const Linha linhas[] = {
        {0, 240, QStringLiteral("Grupo"), 585, QStringLiteral("Grupo."), QStringLiteral("Lista de Grupos.")},
        {1, 720, QStringLiteral("Família"), 720, QStringLiteral("Família."),
         QStringLiteral("Lista de Famílias.")},
        {3, 1200, QStringLiteral("SubFamília"), 1080, QStringLiteral("Sub Família."),
         QStringLiteral("Lista de Sub Famílias.")},
    };
    for (const Linha& linha : linhas) {
        const auto i = static_cast<size_t>(linha.index);
        titulo_[i] = Etiqueta(this, linha.titulo, TwipRect(120, linha.top, linha.largura, 195), true);
        campo_[i] = new kro_input(linha.index, this);
        campo_[i]->setGeometry(TwipRect(1320, linha.top, 1155, 285));
        campo_[i]->setToolTip(linha.tip);
        btLista_[i] = Botao(this, QStringLiteral("..."), linha.tipLista, TwipRect(2520, linha.top, 360, 285));
        tit_[i] = EtiquetaSistema(this, TwipRect(3120, linha.top, 2865, 195));
    }
    titulo_[2] = Etiqueta(this, QStringLiteral("Margem"), TwipRect(13080, 240, 780, 195), true);
    campo_[2] = new kro_input(2, this);
    campo_[2]->setGeometry(TwipRect(14040, 240, 1155, 285));
    campo_[2]->setToolTip(QStringLiteral("Margem."));
    campo_[2]->Numerico(true);
    campo_[2]->FormatoNumerico(QStringLiteral("###.00"));
}

void frmVelmora::CriaComandos() {
    btAtual_ = Botao(this, QStringLiteral("&Atualizar"), QStringLiteral("Atualizar."),
                     TwipRect(8400, 120, 1095, 360));
    btCalcular_ = Botao(this, QStringLiteral("&Calcular"), QStringLiteral("Calcular."),
                        TwipRect(14040, 720, 1095, 360));
    btMapa_ = Botao(this, QStringLiteral("&Análise"), QStringLiteral("Mapa de Análise."),
                    TwipRect(19680, 1080, 1095, 360));
    btCancelar_ =
        Botao(this, QStringLiteral("Ca&ncelar"), QStringLiteral("Cancelar."), TwipRect(120, 9360, 1095, 360));
    btExcel_ =
        Botao(this, QStringLiteral("&Excel"), QStringLiteral("Excel."), TwipRect(1320, 9360, 1095, 360));
    btSair_ = Botao(this, QStringLiteral("&Sair"), QStringLiteral("Abandonar a opção."),
                    TwipRect(20760, 9360, 1095, 360));
}

// The design's tab indices: the code fields, the margin, Sair, the lists, Atualizar, the grid,
// Calcular, Cancelar, Excel, the sub-family list and Análise.
void frmVelmora::OrdemTabulacao() {
    EncadeiaTabulacao({campo_[0], campo_[1], campo_[3], campo_[2], btSair_, btLista_[0], btLista_[1],
                       btAtual_, grelha_, btCalcular_, btCancelar_, btExcel_, btLista_[3], btMapa_});
}

void frmVelmora::LigaEventos() {
    for (int index : {0, 1, 3}) {
        connect(btLista_[static_cast<size_t>(index)], &QPushButton::clicked, this, [this, index] {
            Protegido(QStringLiteral("frmVelmora.btLista_Click"), [&] { btLista_Click(index); });
        });
    }
    for (kro_input* field : campo_) field->Listener(this);
    grelha_->Listener(this);
    connect(btAtual_, &QPushButton::clicked, this,
            [this] { Protegido(QStringLiteral("frmVelmora.btAtual_Click"), [&] { btAtual_Click(); }); });
    connect(btCalcular_, &QPushButton::clicked, this, [this] {
        Protegido(QStringLiteral("frmVelmora.btCalcular_Click"), [&] { btCalcular_Click(); });
    });
    connect(btExcel_, &QPushButton::clicked, this,
            [this] { Protegido(QStringLiteral("frmVelmora.btExcel_Click"), [&] { btExcel_Click(); }); });
    connect(btMapa_, &QPushButton::clicked, this,
            [this] { Protegido(QStringLiteral("frmVelmora.btMapa_Click"), [&] { btMapa_Click(); }); });
    connect(btCancelar_, &QPushButton::clicked, this, [this] {
        Protegido(QStringLiteral("frmVelmora.btCancelar_Click"), [&] { btCancelar_Click(); });
    });
    connect(btSair_, &QPushButton::clicked, this, [this] { btSair_Click(); });
}

kro_input& frmVelmora::campo(int index) const { return *campo_.at(static_cast<size_t>(index)); }
QPushButton& frmVelmora::btLista(int index) const { return *btLista_.at(static_cast<size_t>(index)); }
QLabel& frmVelmora::Titulo(int index) const { return *titulo_.at(static_cast<size_t>(index)); }
QLabel& frmVelmora::Tit(int index) const { return *tit_.at(static_cast<size_t>(index)); }

void frmVelmora::Form_Load() {
    versao_->setText(QStringLiteral("Versão %1.%2.%3")
                         .arg(VELMORA_VERSION_MAJOR)
                         .arg(VELMORA_VERSION_MINOR)
                         .arg(VELMORA_VERSION_PATCH));
    LimparForm();
}

void frmVelmora::LimparForm() {
    for (int index : {0, 1, 3}) {
        Tit(index).clear();
        campo(index).Valor(QString());
    }
    campo(2).Valor(PriceTableLayout::MargemInicial());
    grelha_->hide();
    btCalcular_->setEnabled(false);
    btMapa_->setEnabled(false);
    btExcel_->setEnabled(false);
    Tit(2).clear();
}

// Closing the window, for any reason, ends the program like Sair.
void frmVelmora::closeEvent(QCloseEvent* event) {
    event->accept();
    btSair_Click();
}

void frmVelmora::btSair_Click() { FimDoPrograma(); }

}  // namespace windows
