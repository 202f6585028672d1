#include "pricetable/CustosArtigos.h"

#include "pricetable/Tools.h"

std::optional<CustoUnitario> CustosArtigos::Custo(SessaoDados& bd, const QString& sCodigo) {
    if (const auto lido = mCustos.constFind(sCodigo); lido != mCustos.constEnd()) return *lido;
    Tools::LerArtigo(bd, mRsArtigo, sCodigo);
    std::optional<CustoUnitario> custo;
    if (mRsArtigo->RecordCount() != 0) custo = CustoUnitario::DoArtigo(*mRsArtigo);
    return *mCustos.insert(sCodigo, custo);
}
