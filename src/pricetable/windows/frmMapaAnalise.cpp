#include "pricetable/windows/frmMapaAnalise.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "pricetable/MapaAnaliseValores.h"
#include "pricetable/Tools.h"
#include "pricetable/Twips.h"
#include "pricetable/windows/AspetoJanelas.h"
#include "pricetable/windows/LogotipoCliente.h"
#include "pricetable/windows/RelatorioErro.h"

namespace windows {
frmMapaAnalise::frmMapaAnalise(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Mapa Análise"));
    setModal(true);
    FundoJanela(*this);
    setFixedSize(Pixels(17340), Pixels(9015));
    CriaControlos();
    LigaEventos();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmMapaAnalise::~frmMapaAnalise() = default;

void frmMapaAnalise::CriaControlos() {
    piclogo_ = new QLabel(this);
    piclogo_->setGeometry(TwipRect(9000, 3000, 1770, 1770));
    piclogo_->setPixmap(LogotipoCliente());
    piclogo_->hide();  // only the source of the print header's picture
    grelha_ = new GrelhaDados(this);
    grelha_->setGeometry(TwipRect(120, 1680, 17100, 6660));
    grelha_->hide();
    const int topos[] = {240, 720, 1200};
    const int larguras[] = {4545, 4425, 3465};
    for (size_t i = 0; i < titulo_.size(); ++i) {
        titulo_[i] = Etiqueta(this, QStringLiteral("Grupo"), TwipRect(120, topos[i], larguras[i], 195), true);
    }
    btSair_ = Botao(this, QStringLiteral("&Sair"), QStringLiteral("Abandonar a opção."),
                    TwipRect(16080, 8520, 1095, 360));
    btExcel_ =
        Botao(this, QStringLiteral("&Excel"), QStringLiteral("Excel."), TwipRect(1320, 8520, 1095, 360));
    visualizador_ = new VisualizadorRelatorio(this);
    visualizador_->setGeometry(TwipRect(3840, 3240, 4050, 1845));
    visualizador_->hide();
    btImp_ =
        Botao(this, QStringLiteral("&Imprimir"), QStringLiteral("Imprimir"), TwipRect(120, 8520, 1095, 360));
    EncadeiaTabulacao({grelha_, btSair_, btExcel_, visualizador_, btImp_});
}

void frmMapaAnalise::LigaEventos() {
    connect(btSair_, &QPushButton::clicked, this, [this] { close(); });
    connect(btImp_, &QPushButton::clicked, this,
            [this] { Protegido(QStringLiteral("frmMapaAnalise.btImp_Click"), [&] { btImp_Click(); }); });
    connect(btExcel_, &QPushButton::clicked, this,
            [this] { Protegido(QStringLiteral("frmMapaAnalise.btExcel_Click"), [&] { btExcel_Click(); }); });
}

void frmMapaAnalise::Form_Load() {
    CalculaValores();
    if (rsValores->RecordCount() < 1) {
        Tools::Mensagem(QString(), QStringLiteral("Não existe informação!"), 2);
    } else {
        ColocaGrelha();
        grelha_->setVisible(true);
    }
    for (QLabel* titulo : titulo_) titulo->clear();
    titulo_[0]->setText(sGrupo);
    titulo_[1]->setText(sFamilia);
    titulo_[2]->setText(sSubFamilia);
}

void frmMapaAnalise::CalculaValores() {
    rsAnalise_ = MapaAnaliseValores::CalculaValores(*mybd, *rsValores, Margem);
}

void frmMapaAnalise::ColocaGrelha() {
    Act_Lista(*grelha_);
    grelha_->DataSource(rsAnalise_);
    Act_Lista_Campos();
    grelha_->setVisible(true);
}

void frmMapaAnalise::Act_Lista_Campos() { grelha_->Colunas(MapaAnaliseValores::Colunas()); }

}  // namespace windows
