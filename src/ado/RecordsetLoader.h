#pragma once
// Reads every row of an executed query into a row store, fields typed by the columns' declared
// types and values converted to them. A failure while reading raises the driver's message under
// `source`; the caller finishes the query in every case.
#include <QByteArray>
#include <QSqlQuery>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "ado/ConnectionSettings.h"
#include "ado/RowStore.h"

namespace ado {

std::shared_ptr<RowStore> LoadRows(QSqlQuery& query, Backend backend, const QString& source = {});

// The columns of a SQLite query that the driver has just executed, for running it again.
struct SqliteColumns {
    QStringList fieldNames;         // as the driver reports them
    std::vector<QByteArray> names;  // as SQLite names them
};
std::optional<SqliteColumns> SqliteColumnsOf(const QSqlQuery& query);

// Runs a prepared SQLite query again with these values (as ToSqlValue gives them) and reads its
// rows as LoadRows does, without the driver, which would build its record of the columns again at
// every run. The statement is reset afterwards. nullptr when the driver must run it instead: a
// value of another type, a failure (the driver reports it), columns other than `columns`.
std::shared_ptr<RowStore> ReadSqliteAgain(QSqlQuery& query, const SqliteColumns& columns,
                                          const std::vector<QVariant>& values, const QString& source);

}  // namespace ado
