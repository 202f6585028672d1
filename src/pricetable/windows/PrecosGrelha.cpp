#include "pricetable/windows/PrecosGrelha.h"

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace windows::PrecosGrelha {

void RecalculaPVP(ado::Recordset& rs, vb::Currency margem) {
    const double divisor = 1.0 - margem.ToDouble() / 100.0;
    if (rs.RecordCount() == 0) return;
    rs.MoveFirst();
    while (!rs.Eof()) {
        for (int k = 1; k <= 4; ++k) {
            const double custo = vb::CCur(rs.Value(QStringLiteral("PC_%1").arg(k))).Rounded(2).ToDouble();
            if (divisor == 0.0) vb::Raise(vb::ErrDivisionByZero);
            rs.SetValue(QStringLiteral("PVP_%1").arg(k),
                        vb::Variant(vb::Currency::FromDouble(vb::RoundHalfEven(custo / divisor, 2))));
        }
        rs.Update();
        rs.MoveNext();
    }
}

vb::Currency PrecoComPercentagem(const vb::Variant& custoMP, const QString& percentagem) {
    const double t = vb::CDbl(vb::Variant(percentagem));
    return vb::Currency::FromDouble(vb::RoundHalfEven(vb::CDbl(custoMP) * (1.0 + t / 100.0), 2));
}

}  // namespace windows::PrecosGrelha
