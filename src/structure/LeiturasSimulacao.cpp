#include "structure/LeiturasSimulacao.h"

ado::RecordsetRef LeiturasSimulacao::Ficha(const QString& sProduto) const {
    const ado::RecordsetRef rs = fichas_.value(sProduto);
    return rs ? rs->Clone() : nullptr;
}

bool LeiturasSimulacao::NasLinhasDe(const QString& sProduto, const ado::Recordset& rs) const {
    const auto lidas = fichas_.constFind(sProduto);
    return lidas != fichas_.cend() && *lidas && (*lidas)->Store() == rs.Store();
}
