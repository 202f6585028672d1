#include "pricetable/CustosArtigos.h"

#include "pricetable/Tools.h"

std::optional<CustoUnitario> CustosArtigos::Custo(ado::SessaoDados& bd, const QString& sCodigo) {
    if (const auto lido = custos_.constFind(sCodigo); lido != custos_.constEnd()) return *lido;
    Tools::LerArtigo(bd, rsArtigo_, sCodigo);
    std::optional<CustoUnitario> custo;
    if (rsArtigo_->RecordCount() != 0) custo = CustoUnitario::DoArtigo(*rsArtigo_);
    return *custos_.insert(sCodigo, custo);
}
