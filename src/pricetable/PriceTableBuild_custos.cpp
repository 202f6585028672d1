// The cost routines of springs and torsion parts.
#include "pricetable/CustoUnitario.h"
#include "pricetable/PriceTableBuild.h"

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
    const std::optional<CustoUnitario> custo = custosArtigos_.Custo(Dados(), sArtigo);
    if (custo) cResultado = custo->SomaA(cResultado, QuantM);
}
