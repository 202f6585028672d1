#include "ado/RecordsetLoader.h"

#include "ado/SqlValues.h"

#include <QSqlRecord>
#include <QSqlResult>
#include <QStringList>
#include <dlfcn.h>
#include <vector>

namespace ado {

namespace {

using DeclaredTypeFunction = const char* (*)(void* statement, int column);

// sqlite3_column_decltype of the SQLite library that the QSQLITE driver has loaded (the program
// needs no SQLite headers of its own); nullptr when it is not there.
DeclaredTypeFunction SqliteDeclaredTypeFunction() {
    static const DeclaredTypeFunction function = [] {
        void* library = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        return library ? reinterpret_cast<DeclaredTypeFunction>(dlsym(library, "sqlite3_column_decltype")) : nullptr;
    }();
    return function;
}

// SQLite's declared column types, which QSQLITE does not report ("" for an expression).
QStringList SqliteDeclaredTypes(const QSqlQuery& query, int columns) {
    QStringList types;
    const QVariant handle = query.result()->handle();
    void* statement = nullptr;
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
        statement = *static_cast<void* const*>(handle.constData());
    const DeclaredTypeFunction declaredType = SqliteDeclaredTypeFunction();
    for (int i = 0; i < columns; ++i) {
        const char* declared = statement && declaredType ? declaredType(statement, i) : nullptr;
        types << (declared ? QString::fromUtf8(declared) : QString());
    }
    return types;
}

QVariant FirstValue(const std::vector<std::vector<QVariant>>& rows, int column) {
    for (const auto& row : rows)
        if (!row[static_cast<size_t>(column)].isNull()) return row[static_cast<size_t>(column)];
    return {};
}

FieldInfo ColumnField(const QSqlRecord& record, int column, const QStringList& declared,
                      const std::vector<std::vector<QVariant>>& rows, Backend backend) {
    if (backend != Backend::Sqlite) return FieldFromSqlField(record.field(column));
    const QString name = record.fieldName(column);
    if (!declared[column].isEmpty()) return FieldFromDeclaredType(name, declared[column]);
    return FieldFromValue(name, FirstValue(rows, column));
}

}  // namespace

std::shared_ptr<RowStore> LoadRows(QSqlQuery& query, Backend backend) {
    const QSqlRecord record = query.record();
    const int columns = record.count();
    const QStringList declared = backend == Backend::Sqlite ? SqliteDeclaredTypes(query, columns) : QStringList();
    std::vector<std::vector<QVariant>> rows;
    while (query.next()) {
        std::vector<QVariant>& row = rows.emplace_back();
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i) row.push_back(query.value(i));
    }
    auto store = std::make_shared<RowStore>();
    for (int i = 0; i < columns; ++i) store->AppendField(ColumnField(record, i, declared, rows, backend), true);
    for (const auto& values : rows) {
        const int row = store->AddRow(RowStatus::Unchanged);
        for (int i = 0; i < columns; ++i)
            store->SetValue(row, i, FromSqlValue(values[static_cast<size_t>(i)], store->FieldAt(i).type), false);
    }
    return store;
}

}  // namespace ado
