#include "pricetable/PrecosGrelha.h"

#include "pricetable/PriceTableLayout.h"
#include "runtime/Conversions.h"

namespace PrecosGrelha {

void RecalculaPVP(ado::Recordset& rs, vb::Currency margem) {
    using PriceTableLayout::Campo;
    using PriceTableLayout::Valor;
    if (rs.RecordCount() == 0) return;
    rs.MoveFirst();
    while (!rs.Eof()) {
        for (int k = 1; k <= PriceTableLayout::kClassesRecalculadas; ++k) {
            const vb::Currency custo = vb::CCur(rs.Value(Campo(Valor::PC, k)));
            rs.SetValue(Campo(Valor::PVP, k), vb::Variant(PriceTableLayout::PrecoVenda(custo, margem)));
        }
        rs.Update();
        rs.MoveNext();
    }
}

vb::Currency PrecoComPercentagem(const vb::Variant& custoMP, const QString& percentagem) {
    const double t = vb::CDbl(vb::Variant(percentagem));
    return vb::Currency::FromDouble(vb::RoundHalfEven(vb::CDbl(custoMP) * (1.0 + t / 100.0), 2));
}

}  // namespace PrecosGrelha
