// The price grid of the main window: its look and columns, the margin recomputation (Calcular),
// the percentage edit of the sale prices of classes 1 to 3, and the export to Excel.
#include <QPushButton>

#include "pricetable/PrecosGrelha.h"
#include "pricetable/PriceTableLayout.h"
#include "pricetable/Tools.h"
#include "pricetable/windows/AspetoJanelas.h"
#include "pricetable/windows/RelatorioErro.h"
#include "pricetable/windows/SelecaoFicheiro.h"
#include "pricetable/windows/frmVelmora.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace windows {
namespace {
constexpr int32_t kLinhasExcel = 65534;  // the most rows that the export takes
}

void frmVelmora::ColocaGrelha() {
    Act_Lista(*grelha_);
    grelha_->DataSource(rsValores);
    Act_Lista_Campos(PriceTableLayout::kClasses);
    grelha_->setVisible(true);
}

void frmVelmora::MostraTabela() {
    ColocaGrelha();
    grelha_->setVisible(true);
    btExcel_->setEnabled(true);
    btCalcular_->setEnabled(true);
    btMapa_->setEnabled(true);
}

void frmVelmora::Act_Lista_Campos(int16_t Quantos) { grelha_->Colunas(PriceTableLayout::Colunas(Quantos)); }

void frmVelmora::btCalcular_Click() {
    const vb::Currency margem = PriceTableLayout::Margem(campo(2).Valor());
    rsValores = grelha_->DataSource();
    PrecosGrelha::RecalculaPVP(*rsValores, margem);
    grelha_->DataSource(rsValores);
    Act_Lista_Campos(PriceTableLayout::kClasses);
    campo(2).SetFocus();
}

void frmVelmora::ValidateEdit(int32_t Row, int32_t Col, const vb::Variant& Value, bool& Cancel) {
    (void)Value;  // the check reads the text of the edit from the grid
    const int classe = PriceTableLayout::ClasseComPercentagem(Col);
    if (classe == 0) return;
    const QString t = grelha_->EditText();
    if (t.isEmpty()) {
        Tools::Mensagem(QString(), QStringLiteral("Campo obrigatório!"), 2);
        Cancel = true;
        return;
    }
    if (!vb::IsNumeric(vb::Variant(t)) || Tools::ValorMoeda(vb::Variant(t)) <= vb::Currency()) {
        Tools::Mensagem(QString(), QStringLiteral("Valor inválido!"), 2);
        Cancel = true;
        return;
    }
    // A price beyond the money range is reported, and the cell keeps its value.
    Cancel = true;
    Protegido(QStringLiteral("frmVelmora.Grelha_ValidateEdit"), [&] {
        const vb::Variant custoMP =
            grelha_->Cell(Row, PriceTableLayout::Coluna(PriceTableLayout::Valor::MP, classe));
        grelha_->Cell(Row, Col, vb::Variant(PrecosGrelha::PrecoComPercentagem(custoMP, t)));
        Cancel = false;
    });
}

void frmVelmora::btExcel_Click() { ExportarExcel(*grelha_); }

void frmVelmora::ExportarExcel(GrelhaDados& grelha) {
    try {
        if (grelha.Rows() > kLinhasExcel) {
            vb::Ui().MsgBox(
                QStringLiteral("Não é possivel exportar para excel grelhas com mais de 65534 linhas!"),
                vb::vbInformation, QString());
            return;
        }
        const QString ficheiro = SelecionaFicheiro(kFiltroExcel);
        if (ficheiro.isEmpty()) return;
        grelha.ExportaExcel(ficheiro);
        Tools::AbreDocumento(ficheiro);
    } catch (const vb::Error& erro) {
        vb::Ui().MsgBox(QStringLiteral("Não foi possivel executar a exportação para Excel !") + u'\n' +
                            QStringLiteral("Erro: ") + QString::number(erro.Number()) + u'\n' +
                            erro.Description(),
                        vb::vbCritical, QString());
    }
}

}  // namespace windows
