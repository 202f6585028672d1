#pragma once
// The benchmark catalogue of the price-table build: doors of the selection G / F / S whose
// structure sheets have 60 lines each (library functions, inline expressions, quantity requests,
// a characteristic with a default option, a kit), priced over a grid of size rows with springs,
// torsion parts and extra rows. Door n's sheet depends only on n, so a smaller catalogue is the
// first doors of a larger one.
#include <QString>

#include "ado/SessaoDados.h"

namespace CatalogoBench {

inline constexpr int kLinhasPorSimulacao = 58;  // 60 lines, of which two options are not selected

struct Forma {
    int artigos = 100;
    int larguras = 8;  // widths 2.0, 2.5, ...
    int alturas = 5;   // heights 2.0, 2.25, ...
};

// Loads the catalogue into a database whose tables are already in place, in one transaction.
void Carrega(ado::SessaoDados& bd, const Forma& forma);

// The code of door n (0-based): "PS0000", "PS0001", ...
QString CodigoPorta(int n);

}  // namespace CatalogoBench
