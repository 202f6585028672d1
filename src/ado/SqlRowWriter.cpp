/*
 * Turns one pending row of a RowStore into a parameterised INSERT or UPDATE and runs it through
 * the session. WriteRow checks the session, works out the columns that the table and the recordset
 * share, and passes that list to Insert or Change according to the row's status. Change builds its
 * SET list from the values that differ from the row's originals and gets its WHERE list from
 * OriginalRowConditions. Both append to one params vector, so values must be pushed in the order
 * in which their placeholders appear in the text.
 */
#include "ado/SqlRowWriter.h"

#include <algorithm>

#include "ado/AdoError.h"
#include "ado/SessaoDadosImpl.h"

namespace ado {

namespace {
const QString kSource = QStringLiteral("SessaoDados::GravaRecordset");
}

void SqlRowWriter::WriteRow(RowStore& store, int row) {
    // The lock keeps the session alive until the write ends; an expired session is reported like a
    // closed one.
    const auto session = session_.lock();
    if (!session || !session->IsOpen()) RaiseAdo(adErrObjectClosed, kSource);
    const auto columns = Columns(*session, store);
    // A row of any other status writes nothing and raises no error.
    if (store.RowAt(row).status == RowStatus::Added)
        Insert(*session, store, row, columns);
    else if (store.RowAt(row).status == RowStatus::Modified)
        Change(*session, store, row, columns);
}

std::vector<SqlRowWriter::Column> SqlRowWriter::Columns(SessaoDadosImpl& session,
                                                        const RowStore& store) const {
    std::vector<Column> columns;
    // The table decides the order and the names. A recordset field that the table lacks is never
    // written.
    for (const QString& name : session.Table(table_).columns) {
        const int field = store.FieldIndex(name);
        if (field >= 0 && store.FieldAt(field).type != adChapter) columns.push_back({field, name});
    }
    return columns;
}

void SqlRowWriter::Insert(SessaoDadosImpl& session, const RowStore& store, int row,
                          const std::vector<Column>& columns) {
    QStringList names, marks;
    std::vector<vb::Variant> params;
    for (const Column& column : columns) {
        const vb::Variant& value = store.Value(row, column.field);
        // Null is not Empty: a field set to Null stays in the INSERT and overrides the default.
        if (value.IsEmpty()) continue;  // never given a value: the table's default
        names << column.name;
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(table_, names.join(u", "), marks.join(u", "));
    session.Run(sql, params, kSource);
}

void SqlRowWriter::Change(SessaoDadosImpl& session, const RowStore& store, int row,
                          const std::vector<Column>& columns) {
    const Row& r = store.RowAt(row);
    QStringList sets;
    std::vector<vb::Variant> params;
    for (const Column& column : columns) {
        const vb::Variant& value = store.Value(row, column.field);
        if (value == r.original[static_cast<size_t>(column.field)]) continue;
        sets << column.name + QStringLiteral(" = ?");
        params.push_back(value);
    }
    // A row marked Modified whose values all equal their originals needs no statement.
    if (sets.isEmpty()) return;
    // params already holds the SET values, and the call appends the key values after them: "SET
    // Nome = ? WHERE Id = ?" takes the new Nome first, then the original Id.
    const QStringList conditions =
        OriginalRowConditions(session.Table(table_).keyColumns, store, row, columns, params);
    // An UPDATE without conditions would change every row of the table.
    if (conditions.isEmpty())
        vb::Raise(adErrProviderFailed,
                  QStringLiteral("Insufficient key column information for updating or refreshing."), kSource);
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table_, sets.join(u", "), conditions.join(u" AND "));
    session.Run(sql, params, kSource);
}

QStringList SqlRowWriter::OriginalRowConditions(const QStringList& tableKeys, const RowStore& store, int row,
                                                const std::vector<Column>& columns,
                                                std::vector<vb::Variant>& params) const {
    // Part of a key could match several rows. With key (A, B) and only A in the recordset, byKey
    // is false and the columns read are compared instead.
    const bool byKey =
        !tableKeys.isEmpty() && std::all_of(tableKeys.begin(), tableKeys.end(),
                                            [&](const QString& k) { return store.FieldIndex(k) >= 0; });
    const Row& r = store.RowAt(row);
    QStringList conditions;
    for (const Column& column : columns) {
        const bool isKey = tableKeys.contains(column.name, Qt::CaseInsensitive);
        if (byKey ? !isKey : IsLongTextType(store.FieldAt(column.field).type)) continue;
        // The original value is compared, not the current one, so a row whose key was edited is
        // still found.
        const vb::Variant& original = r.original[static_cast<size_t>(column.field)];
        // In SQL "= NULL" is never true, so a missing original needs IS NULL, which has no
        // placeholder and pushes no parameter.
        if (original.IsNull() || original.IsEmpty()) {
            conditions << column.name + QStringLiteral(" IS NULL");
        } else {
            conditions << column.name + QStringLiteral(" = ?");
            params.push_back(original);
        }
    }
    return conditions;
}

}  // namespace ado
