#pragma once
// The arithmetic of the price grid's commands, on the price-table recordset.
#include <QString>

#include "ado/Recordset.h"
#include "runtime/Currency.h"

namespace PrecosGrelha {

// Every row: PVP_k = the sale price of PC_k by the margin, for the classes 1 to 4; PVP_5 keeps its
// value. A margin of 100 is a division by zero (error 11).
void RecalculaPVP(ado::Recordset& rs, vb::Currency margem);

// A materials cost raised by a percentage given as text, rounded to two decimals (halves to even).
vb::Currency PrecoComPercentagem(const vb::Variant& custoMP, const QString& percentagem);

}  // namespace PrecosGrelha
