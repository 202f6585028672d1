#pragma once
// One column of a grid over a recordset, as a window sets it up (Act_Lista_Campos) and as the
// grid's export writes it: the field it shows, its caption, kind of value, width and number format.
#include <QString>
#include <vector>

#include "runtime/Variant.h"

struct ColunaGrelha {
    // The mask of the amounts in the grids: two decimals, a blank before the last three integer digits.
    static inline const QString MascaraMoeda = QStringLiteral("### ###.00");

    QString campo;
    QString caption;
    vb::VarType tipo = vb::VarType::String;
    int larguraTwips = 0;
    QString formato;  // "" shows the value as text
};

using ColunasGrelha = std::vector<ColunaGrelha>;
