#pragma once
// Price-table recordsets for the grid tests, in the layout of the build's rsValores.
#include <QString>
#include <array>

#include "ado/Recordset.h"

namespace tabela {

// Codigo, Nome, then MP_k, PC_k, PVP_k for k = 1 to 5, empty.
ado::RecordsetRef Nova();
// A row; `valores` are MP_1, PC_1, PVP_1, MP_2, ... PVP_5.
void Linha(ado::RecordsetRef& rs, const QString& codigo, const QString& nome,
           const std::array<double, 15>& valores);
// Column of a field in the grid: 0 Codigo, 1 Nome, MP_k at 3k - 1, PC_k at 3k, PVP_k at 3k + 1.
inline int MP(int k) { return 3 * k - 1; }
inline int PC(int k) { return 3 * k; }
inline int PVP(int k) { return 3 * k + 1; }

}  // namespace tabela
