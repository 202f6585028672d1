#pragma once
// The table that a simple SELECT reads: the first name after its FROM.
#include <QString>

namespace ado {

// "SELECT Nome, TEXTFUNCAO From kro_Formulas WHERE (Nome = '-1')" -> "kro_Formulas";
// brackets and double quotes around the name are removed; "" when there is no FROM.
QString SourceTable(const QString& sql);

}  // namespace ado
