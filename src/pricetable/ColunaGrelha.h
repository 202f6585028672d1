#pragma once
// One column of a grid over a recordset, as a window sets it up (Act_Lista_Campos) and as the
// grid's export writes it: the field it shows, its caption, kind of value, width and number format.
#include <QString>
#include <vector>

#include "ado/DataType.h"
#include "runtime/Variant.h"

struct ColunaGrelha {
    // The mask of the amounts in the grids: two decimals, a blank before the last three integer digits.
    static inline const QString MascaraMoeda = QStringLiteral("### ###.00");

    QString campo;
    QString caption;
    vb::VarType tipo = vb::VarType::Empty;  // Empty: the field's own
    int larguraTwips = 0;                   // 0: never set
    QString formato;                        // "" shows the value as text

    // True for a column of numbers (shown to the right, exported as numbers) over a field of that type.
    bool Numerica(ado::DataType tipoCampo) const;
};

using ColunasGrelha = std::vector<ColunaGrelha>;
