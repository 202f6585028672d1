#include "pricetable/MapaAnaliseValores.h"

#include "runtime/Conversions.h"

namespace {

constexpr int kClasses = 5;  // the classes averaged, whatever number the table was built for

vb::Currency Arredondado(double valor) { return vb::Currency::FromDouble(vb::RoundHalfEven(valor, 2)); }

}  // namespace

ado::RecordsetRef MapaAnaliseValores::CriaRs() {
    ado::RecordsetRef rs = ado::Recordset::Create();
    rs->Fields().Append(QStringLiteral("Artigo"), ado::adVarChar, 15, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Designação"), ado::adVarChar, 80, ado::adFldIsNullable);
    for (const char* campo :
         {"Custo Ind.", "Mrg. %", "Mrg Valor", "Venda Calc", "Venda Tab.", "Dsv. Valor", "Dsv. %"})
        rs->Fields().Append(QString::fromUtf8(campo), ado::adCurrency, 0, ado::adFldIsNullable);
    rs->Open();
    return rs;
}

ado::RecordsetRef MapaAnaliseValores::CalculaValores(SessaoDados& mybd, ado::Recordset& rsValores,
                                                     vb::Currency Margem) {
    ado::RecordsetRef rsAnalise = CriaRs();
    if (rsValores.RecordCount() > 0) rsValores.MoveFirst();
    while (!rsValores.Eof()) {
        rsAnalise->AddNew();
        rsAnalise->SetValue(QStringLiteral("Artigo"), rsValores.Value(QStringLiteral("Codigo")));
        rsAnalise->SetValue(QStringLiteral("Designação"), rsValores.Value(QStringLiteral("Nome")));
        const vb::Currency custo = MediaColunas(rsValores, QStringLiteral("PC_"));
        rsAnalise->SetValue(QStringLiteral("Custo Ind."), vb::Variant(custo));
        rsAnalise->SetValue(QStringLiteral("Mrg. %"), vb::Variant(Margem));
        const vb::Currency venda = MediaColunas(rsValores, QStringLiteral("PVP_"));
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
    for (int k = 1; k <= kClasses; ++k) {
        const vb::Currency valor = vb::CCur(rsValores.Value(sPrefixo + QString::number(k)));
        if (valor > vb::Currency()) {
            soma += valor;
            ++quantos;
        }
    }
    return quantos == 0 ? vb::Currency() : Arredondado(soma.ToDouble() / quantos);
}

vb::Currency MapaAnaliseValores::VendaTabela(SessaoDados& mybd, const QString& sCodigo) {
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
