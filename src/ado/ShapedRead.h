#pragma once
// The hierarchical read that the data-shaping provider gave: a parent query whose rows carry,
// in chapter fields, the related rows of each child query.
#include "ado/SessaoDados.h"

namespace ado {

class SessaoDadosImpl;

std::shared_ptr<RowStore> ReadShaped(SessaoDadosImpl& session, const QString& sql, const Params& params,
                                     const std::vector<ShapeChild>& children);

}  // namespace ado
