#pragma once
// The data-read floor of a price-table build: every row that the build of a selection needs,
// read once with the plain SQLite library from the same file, every column of each row taken.
#include <QString>

namespace LeituraMinima {

struct Contagem {
    long linhas = 0;   // rows read
    long colunas = 0;  // values taken
};

// Reads the selection's articles and size rows, every article's sheet (with its article columns),
// default options, door defaults and overheads, the formula library, every ERP article that a
// sheet line, a spring or a torsion part names, and every extra row.
Contagem Le(const QString& sFicheiro, const QString& sGrupo, const QString& sFamilia,
            const QString& sSubFamilia);

}  // namespace LeituraMinima
