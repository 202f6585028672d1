#include "structure/LeiturasSimulacao.h"

ado::RecordsetRef LeiturasSimulacao::Ficha(const QString& sProduto) const {
    const ado::RecordsetRef rs = fichas_.value(sProduto);
    return rs ? rs->Clone() : nullptr;
}
