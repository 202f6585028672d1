#pragma once
// Creates every table of the system (the ERP's tables that it reads and its own) in an empty
// database, with the script of the session's backend (embedded in the program).
#include <QString>
#include <QStringList>

namespace ado {

class SessaoDados;

void ApplySchema(SessaoDados& session);
// The script's text for one of the backends' names ("sqlite", "postgresql", "sqlserver", ...).
QString SchemaScript(const QString& backendName);
// The tables that the session's database lacks among those of the system's schema. A database that
// cannot be read at all (a file that is not an SQLite database) raises the driver's error.
QStringList MissingTables(SessaoDados& session);
// A script split into its statements (';' ends a statement outside quotes; "--" comments dropped).
QStringList SplitStatements(const QString& script);

}  // namespace ado
