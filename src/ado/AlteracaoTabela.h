#pragma once
// Changing the type of a column on every backend.
#include <QString>

namespace ado {

class SessaoDados;

// Makes a column a nullable text of `width` characters, keeping every row. SQLite, which cannot
// alter a column, gets the table rebuilt under its own name with its rows, the other columns'
// declared types, NOT NULL, defaults and primary key, and its indexes. Runs in the caller's
// transaction when there is one.
void AlteraColunaParaTexto(SessaoDados& session, const QString& table, const QString& column, int width);

}  // namespace ado
