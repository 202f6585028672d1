#pragma once
// What differs between the backends, described once per backend: the names the configuration
// accepts, the Qt driver, the schema script, the SQL fragments of the dialect and the query of a
// table's key columns. The configuration, the data-access object and the dialect read it; nothing
// else tests the backend.
#include <QString>
#include <QStringList>

namespace ado {

enum class Backend { Sqlite, Postgres, SqlServer };

struct BackendDescription {
    Backend backend;
    QStringList names;     // lower case; the first one names the backend in messages
    QString qtDriver;      // "QSQLITE", "QPSQL", "QODBC"
    QString schemaScript;  // the schema script's resource
    // Dialect fragments, each with %1 (and %2) for its parts.
    QString top1;                     // "SELECT %1 FROM %2 LIMIT 1": %1 the columns, %2 FROM and the rest
    QString length;                   // length without trailing blanks of %1
    QString concat;                   // %1 followed by %2
    QString likeStartsWithParameter;  // %1 LIKE the bound value followed by the any-string wildcard
    QStringList alterColumnToText;    // %1 table, %2 column, %3 width; none where columns take any width
    QChar aliasQuote;                 // the quote around a column alias
    // The key columns of the table bound as the one parameter, in key order; empty when the
    // driver's own primary index gives them.
    QString keyColumnsQuery;
    bool foldsUnquotedToLower;  // an identifier written without quotes is kept in lower case
};

const BackendDescription& Describe(Backend backend);
// The backend of a name (blanks and letter case ignored); nullptr when no backend has it.
const BackendDescription* BackendNamed(const QString& name);

}  // namespace ado
