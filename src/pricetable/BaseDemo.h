#pragma once
// The demo catalogue of sectional doors (db/demo/demo.sql, embedded in the program) and the
// embedded SQLite database built from it, which the fallback settings "Catalogos/bd.sql" name.
#include <QString>

#include "ado/SessaoDados.h"

namespace BaseDemo {

// The file of the demo database under the program's folder, as the fallback settings name it.
inline constexpr const char* kFicheiroBase = "Catalogos/velmora_demo.db";

// Creates every table and loads the catalogue into an empty database, in one transaction.
void Carrega(ado::SessaoDados& bd);
// Loads the catalogue into a database whose tables are already in place, in one transaction.
void CarregaCatalogo(ado::SessaoDados& bd);

// Writes the demo database (anew) and the fallback settings into sPasta's "Catalogos" folder.
void Cria(const QString& sPasta);

}  // namespace BaseDemo
