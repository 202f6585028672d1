#include "pricetable/CustoUnitario.h"

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

CustoUnitario CustoUnitario::DoArtigo(const ado::Recordset& rsArtigo) {
    const vb::Variant stDisp = rsArtigo.Value(QStringLiteral("StDisp"));
    if (vb::CDbl(stDisp) <= 0) return EmMoeda(vb::CCur(rsArtigo.Value(QStringLiteral("UltPrCom"))));
    const vb::Currency valor = vb::CCur(rsArtigo.Value(QStringLiteral("VlrExist")));
    const vb::Currency stock = vb::CCur(stDisp);
    if (stock.Units() == 0) vb::Raise(vb::ErrDivisionByZero);
    return EmReal(valor.ToDouble() / stock.ToDouble());
}

CustoUnitario CustoUnitario::EmReal(double valor) {
    const std::optional<vb::Currency> moeda = vb::Currency::FromDoubleInRange(valor);
    return CustoUnitario(false, moeda.value_or(vb::Currency()), valor, moeda.has_value());
}

vb::Currency CustoUnitario::SomaA(vb::Currency total, vb::Currency quantidade) const {
    if (ehMoeda_) return total + quantidade * moeda_;
    return vb::Currency::FromDouble(total.ToDouble() + quantidade.ToDouble() * real_);
}
