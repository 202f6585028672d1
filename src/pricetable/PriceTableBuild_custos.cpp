// The price-table recordset and the cost routines of springs and torsion parts.
#include "pricetable/CustoUnitario.h"
#include "pricetable/PriceTableBuild.h"

ado::RecordsetRef PriceTableBuild::CriaRs(int16_t Classes) {
    ado::RecordsetRef rs = ado::Recordset::Create();
    rs->Fields().Append(QStringLiteral("Codigo"), ado::adVarChar, 15, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Nome"), ado::adVarChar, 80, ado::adFldIsNullable);
    for (int k = 1; k <= Classes; ++k) {
        const QString classe = QString::number(k);
        for (const char* prefixo : {"MP_", "PC_", "PVP_"})
            rs->Fields().Append(QLatin1String(prefixo) + classe, ado::adCurrency, 0, ado::adFldIsNullable);
    }
    rs->Open();
    return rs;
}

void PriceTableBuild::CalcularMolas(vb::Currency& cValorMolas, vb::Currency QuantM, vb::Currency DimM,
                                    const QString& MEsq, const QString& MDir) {
    (void)DimM;
    cValorMolas = {};
    SomarComponente(cValorMolas, QuantM, MEsq);
    SomarComponente(cValorMolas, QuantM, MDir);
}

void PriceTableBuild::CalcularTorcao(vb::Currency& cValorTorcao, vb::Currency QuantM,
                                     const QString& sTorcao) {
    cValorTorcao = {};
    SomarComponente(cValorTorcao, QuantM, sTorcao);
    SomarComponente(cValorTorcao, QuantM, sTorcao);
}

void PriceTableBuild::SomarComponente(vb::Currency& cResultado, vb::Currency QuantM, const QString& sArtigo) {
    const std::optional<CustoUnitario> custo = mCustosArtigos.Custo(Dados(), sArtigo);
    if (custo) cResultado = custo->SomaA(cResultado, QuantM);
}
