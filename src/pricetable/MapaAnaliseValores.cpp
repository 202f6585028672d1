#include "pricetable/MapaAnaliseValores.h"

#include "pricetable/PriceTableLayout.h"
#include "runtime/Conversions.h"

namespace {

// The analysis recordset's fields, which are also the keys of the grid's columns.
struct CampoAnalise {
    const char* campo;
    const char* caption;  // in the grid
    ado::DataType tipo;
    int tamanho;
    int larguraTwips;
};
const CampoAnalise kCampos[] = {
    {"Artigo", "Artigo", ado::adVarChar, 15, 1200},
    {"Designação", "Designação", ado::adVarChar, 80, 5000},
    {"Custo Ind.", "Custo Ind.", ado::adCurrency, 0, 1500},
    {"Mrg. %", "Mrg. %", ado::adCurrency, 0, 1500},
    {"Mrg Valor", "Mrg.Valor", ado::adCurrency, 0, 1500},
    {"Venda Calc", "Venda Calc", ado::adCurrency, 0, 1500},
    {"Venda Tab.", "Venda Tab.", ado::adCurrency, 0, 1500},
    {"Dsv. Valor", "Dsv. Valor", ado::adCurrency, 0, 1500},
    {"Dsv. %", "Dsv. %", ado::adCurrency, 0, 1500},
};

vb::Currency Arredondado(double valor) { return vb::Currency::FromDouble(vb::RoundHalfEven(valor, 2)); }

}  // namespace

ado::RecordsetRef MapaAnaliseValores::CriaRs() {
    ado::RecordsetRef rs = ado::Recordset::Create();
    for (const CampoAnalise& c : kCampos)
        rs->Fields().Append(QString::fromUtf8(c.campo), c.tipo, c.tamanho, ado::adFldIsNullable);
    rs->Open();
    return rs;
}

ColunasGrelha MapaAnaliseValores::Colunas() {
    ColunasGrelha colunas;
    for (const CampoAnalise& c : kCampos) {
        const bool moeda = c.tipo == ado::adCurrency;
        colunas.push_back({QString::fromUtf8(c.campo), QString::fromUtf8(c.caption),
                           moeda ? vb::VarType::Currency : vb::VarType::String, c.larguraTwips,
                           moeda ? ColunaGrelha::MascaraMoeda : QString()});
    }
    return colunas;
}

ado::RecordsetRef MapaAnaliseValores::CalculaValores(ado::SessaoDados& mybd, ado::Recordset& rsValores,
                                                     vb::Currency Margem) {
    ado::RecordsetRef rsAnalise = CriaRs();
    if (rsValores.RecordCount() > 0) rsValores.MoveFirst();
    while (!rsValores.Eof()) {
        rsAnalise->AddNew();
        rsAnalise->SetValue(QStringLiteral("Artigo"), rsValores.Value(QStringLiteral("Codigo")));
        rsAnalise->SetValue(QStringLiteral("Designação"), rsValores.Value(QStringLiteral("Nome")));
        const vb::Currency custo =
            MediaColunas(rsValores, PriceTableLayout::Prefixo(PriceTableLayout::Valor::PC));
        rsAnalise->SetValue(QStringLiteral("Custo Ind."), vb::Variant(custo));
        rsAnalise->SetValue(QStringLiteral("Mrg. %"), vb::Variant(Margem));
        const vb::Currency venda =
            MediaColunas(rsValores, PriceTableLayout::Prefixo(PriceTableLayout::Valor::PVP));
        rsAnalise->SetValue(QStringLiteral("Mrg Valor"), vb::Variant(venda - custo));
        rsAnalise->SetValue(QStringLiteral("Venda Calc"), vb::Variant(venda));
        const vb::Currency tabela = VendaTabela(mybd, vb::CStr(rsValores.Value(QStringLiteral("Codigo"))));
        rsAnalise->SetValue(QStringLiteral("Venda Tab."), vb::Variant(tabela));
        rsAnalise->SetValue(QStringLiteral("Dsv. Valor"), vb::Variant(venda - tabela));
        rsAnalise->SetValue(QStringLiteral("Dsv. %"), vb::Variant(DesvioPercentagem(venda, tabela)));
        rsAnalise->Update();
        rsValores.MoveNext();
    }
    return rsAnalise;
}

vb::Currency MapaAnaliseValores::MediaColunas(const ado::Recordset& rsValores, const QString& sPrefixo) {
    vb::Currency soma;
    int quantos = 0;
    // The classes of the layout, whatever number the table was built for.
    for (int k = 1; k <= PriceTableLayout::kClasses; ++k) {
        const vb::Currency valor = vb::CCur(rsValores.Value(sPrefixo + QString::number(k)));
        if (valor > vb::Currency()) {
            soma += valor;
            ++quantos;
        }
    }
    return quantos == 0 ? vb::Currency() : Arredondado(soma.ToDouble() / quantos);
}

vb::Currency MapaAnaliseValores::VendaTabela(ado::SessaoDados& mybd, const QString& sCodigo) {
    const ado::SqlDialect& d = mybd.Dialect();
    const QString sql =
        QStringLiteral("SELECT COALESCE(SUM(PVPSIVA), 0) AS PTotal, COUNT(*) AS Numero FROM Artigos WHERE ") +
        d.LikeStartsWithParameter(QStringLiteral("Codigo")) + QStringLiteral(" AND ") +
        d.Length(QStringLiteral("Codigo")) + QStringLiteral(" > 6");
    ado::RecordsetRef rs;
    mybd.AbreRecordset(QString(), sql, rs, -1, 0, {vb::Variant(sCodigo)});
    if (rs->RecordCount() < 1) return {};
    const double numero = vb::CDbl(rs->Value(QStringLiteral("Numero")));
    if (numero == 0) return {};
    return Arredondado(vb::CDbl(rs->Value(QStringLiteral("PTotal"))) / numero);
}

vb::Currency MapaAnaliseValores::DesvioPercentagem(vb::Currency cVendaCalc, vb::Currency cVendaTab) {
    if (cVendaTab == vb::Currency()) return {};
    return Arredondado((cVendaCalc - cVendaTab).ToDouble() / cVendaTab.ToDouble() * 100.0);
}

QStringList MapaAnaliseValores::FolhasLivro() { return {QStringLiteral("Análise")}; }

QStringList MapaAnaliseValores::TitulosLivro(const QString& sGrupo, const QString& sFamilia,
                                             const QString& sSubFamilia, const QDate& data) {
    return {QStringLiteral("Análise Precos de Venda"), QStringLiteral("Grupo: ") + sGrupo,
            QStringLiteral("Família: ") + sFamilia, QStringLiteral("Sub Família: ") + sSubFamilia,
            QStringLiteral("Data: ") + data.toString(QStringLiteral("dd-MM-yyyy"))};
}
