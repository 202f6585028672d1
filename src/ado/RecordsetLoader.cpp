#include "ado/RecordsetLoader.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QHash>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringList>
#include <cstring>
#include <string>
#include <vector>

#include "ado/AdoError.h"
#include "ado/SqlValues.h"
#include "runtime/VbError.h"

namespace ado {

namespace {

// The rows of a query are read straight from the statement that the QSQLITE driver prepared (the
// driver and the program use the one system SQLite library): the driver would make a QVariant of
// every value, its texts converted to UTF-16 by SQLite in buffers of their own (a database file
// keeps them in UTF-8), before the loader converted them once more.

sqlite3_stmt* SqliteStatement(const QSqlQuery& query) {
    const QVariant handle = query.result()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
        return *static_cast<sqlite3_stmt* const*>(handle.constData());
    return nullptr;
}

// SQLite's declared column types, which QSQLITE does not report ("" for an expression).
QStringList SqliteDeclaredTypes(sqlite3_stmt* statement, int columns) {
    QStringList types;
    types.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        const char* declared = statement ? sqlite3_column_decltype(statement, i) : nullptr;
        types << (declared ? QString::fromUtf8(declared) : QString());
    }
    return types;
}

// FieldFromDeclaredType for the few declared types a program reads, worked out once each.
FieldInfo DeclaredField(const QString& name, const QString& declared) {
    thread_local QHash<QString, FieldInfo> known;
    auto found = known.constFind(declared);
    if (found == known.cend()) found = known.insert(declared, FieldFromDeclaredType(QString(), declared));
    FieldInfo field = *found;
    field.name = name;
    return field;
}

// The same for SQLite's text of a column's declared type (nullptr for none or ""), by where the
// statement keeps that text: the same text at the same place is not read again.
const FieldInfo* DeclaredField(const char* declared) {
    if (!declared || !*declared) return nullptr;
    struct Known {
        QByteArray text;
        FieldInfo field;
    };
    thread_local QHash<const char*, Known> known;
    auto found = known.find(declared);
    if (found == known.end() || found->text != declared) {
        constexpr qsizetype kMostKept = 4096;
        if (known.size() >= kMostKept) known.clear();
        found = known.insert(declared, Known{QByteArray(declared),
                                             FieldFromDeclaredType(QString(), QString::fromUtf8(declared))});
    }
    return &found->field;
}

QVariant FirstValue(const std::vector<std::vector<QVariant>>& rows, int column) {
    for (const auto& row : rows)
        if (!row[static_cast<size_t>(column)].isNull()) return row[static_cast<size_t>(column)];
    return {};
}

// The type of a field without a declared type, by its first value that is not Null: as
// FieldFromValue gives for the QVariant that QSQLITE makes of a value of that storage class.
FieldInfo FieldByStorageClass(const QString& name, int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER:
            return FieldFromValue(name, QVariant(qlonglong(0)));
        case SQLITE_FLOAT:
            return FieldFromValue(name, QVariant(0.0));
        case SQLITE_TEXT:
            return FieldFromValue(name, QVariant(QString()));
        case SQLITE_BLOB:
            return FieldFromValue(name, QVariant(QByteArray()));
        default:
            return FieldFromValue(name, QVariant());
    }
}

QString Utf8(const void* text, int bytes) {
    // A null pointer gives a null text, as the driver's QString of it.
    return text ? QString::fromUtf8(static_cast<const char*>(text), bytes) : QString();
}

QStringList FieldNames(const QSqlRecord& record) {
    QStringList names;
    names.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
    return names;
}

bool SameField(const FieldInfo& a, const FieldInfo& b) {
    return a.type == b.type && a.definedSize == b.definedSize && a.attributes == b.attributes &&
           a.keyColumn == b.keyColumn && a.name == b.name;
}

// A new store with these fields. A statement that is run again (the statements are kept prepared)
// gives the same fields every time: the fields of its last store, with their name look-ups, are
// copied rather than built again.
std::shared_ptr<RowStore> StoreWithFields(const void* statement, std::vector<FieldInfo> fields) {
    thread_local QHash<const void*, std::shared_ptr<const RowStore>> lastFields;
    auto store = std::make_shared<RowStore>();
    const auto found = lastFields.constFind(statement);
    if (found != lastFields.cend()) {
        const RowStore& known = **found;
        bool same = known.FieldCount() == static_cast<int>(fields.size());
        for (int i = 0; same && i < known.FieldCount(); ++i)
            same = SameField(known.FieldAt(i), fields[static_cast<size_t>(i)]);
        if (same) {
            store->CopyFieldsFrom(known);
            return store;
        }
    }
    for (FieldInfo& field : fields) store->AppendField(std::move(field), true);
    constexpr qsizetype kMostKept = 512;
    if (lastFields.size() >= kMostKept) lastFields.clear();
    auto kept = std::make_shared<RowStore>();
    kept->CopyFieldsFrom(*store);
    lastFields.insert(statement, std::move(kept));
    return store;
}

std::vector<DataType> FieldTypes(const RowStore& store) {
    std::vector<DataType> types(static_cast<size_t>(store.FieldCount()));
    for (int i = 0; i < store.FieldCount(); ++i) types[static_cast<size_t>(i)] = store.FieldAt(i).type;
    return types;
}

// Rows repeat a column's text (the product, the group, an empty formula): the text of the row
// before is shared rather than made again.
class RepeatedTexts {
  public:
    explicit RepeatedTexts(int columns)
        : texts_(static_cast<size_t>(columns)), utf8_(static_cast<size_t>(columns)) {}

    QString Text(int column, const char* text, int bytes) {
        if (!text) return {};
        QString& last = texts_[static_cast<size_t>(column)];
        std::string& lastUtf8 = utf8_[static_cast<size_t>(column)];
        const bool same = !last.isNull() && lastUtf8.size() == static_cast<size_t>(bytes) &&
                          std::memcmp(lastUtf8.data(), text, static_cast<size_t>(bytes)) == 0;
        if (!same) {
            last = QString::fromUtf8(text, bytes);
            lastUtf8.assign(text, static_cast<size_t>(bytes));
        }
        return last;
    }

  private:
    std::vector<QString> texts_;
    std::vector<std::string> utf8_;  // texts_ in UTF-8
};

// The value of column `i` of the statement's current row, of SQLite storage class `storageClass`,
// converted to `type`.
vb::Variant SqliteValue(sqlite3_stmt* statement, int i, int storageClass, DataType type,
                        RepeatedTexts& texts) {
    switch (storageClass) {
        case SQLITE_INTEGER:
            return FromSqliteInteger(sqlite3_column_int64(statement, i), type);
        case SQLITE_FLOAT:
            return FromSqliteReal(sqlite3_column_double(statement, i), type);
        case SQLITE_NULL:
            return vb::Variant::Null();
        case SQLITE_BLOB: {
            const void* blob = sqlite3_column_blob(statement, i);  // before its size, as SQLite asks
            return FromSqliteText(Utf8(blob, sqlite3_column_bytes(statement, i)), type, true);
        }
        default: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            return FromSqliteText(texts.Text(i, text, sqlite3_column_bytes(statement, i)), type);
        }
    }
}

// The values of the rows from the statement's current one on, one row after another, each
// converted to the type of its column (adVariant: as SQLite keeps it); `firstClass` gets each
// column's first storage class other than Null.
std::vector<vb::Variant> SqliteStatementCells(sqlite3_stmt* statement, const std::vector<DataType>& types,
                                              std::vector<int>& firstClass, const QString& source) {
    const int columns = static_cast<int>(types.size());
    std::vector<vb::Variant> cells;
    if (sqlite3_data_count(statement) == 0) return cells;
    // A kept statement run again mostly reads as many rows as the last time.
    thread_local QHash<const void*, size_t> lastCount;
    cells.reserve(lastCount.value(statement, static_cast<size_t>(columns)));
    RepeatedTexts texts(columns);
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            const int storageClass = sqlite3_column_type(statement, i);
            cells.push_back(SqliteValue(statement, i, storageClass, types[static_cast<size_t>(i)], texts));
            if (storageClass != SQLITE_NULL && firstClass[static_cast<size_t>(i)] == SQLITE_NULL)
                firstClass[static_cast<size_t>(i)] = storageClass;
        }
        result = sqlite3_step(statement);
    }
    if (result != SQLITE_DONE)
        vb::Raise(adErrProviderFailed, QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))),
                  source);
    constexpr qsizetype kMostKept = 512;
    if (lastCount.size() >= kMostKept) lastCount.clear();
    lastCount.insert(statement, cells.size());
    return cells;
}

// Every row of a SQLite statement that QSQLITE has executed (and so stepped onto its first row,
// when there is one), each value converted to its field's type at once. The caller finishes the
// query afterwards, which resets the statement.
std::shared_ptr<RowStore> LoadSqliteRows(const QStringList& names, sqlite3_stmt* statement,
                                         const QString& source) {
    const int columns = static_cast<int>(names.size());
    std::vector<FieldInfo> fields(static_cast<size_t>(columns));
    std::vector<DataType> types(static_cast<size_t>(columns), adVariant);  // adVariant: typed afterwards
    std::vector<int> untyped;
    for (int i = 0; i < columns; ++i) {
        const FieldInfo* declared = DeclaredField(sqlite3_column_decltype(statement, i));
        if (!declared) {
            untyped.push_back(i);
            continue;
        }
        FieldInfo& field = fields[static_cast<size_t>(i)];
        field = *declared;
        field.name = names[i];
        types[static_cast<size_t>(i)] = field.type;
    }

    std::vector<int> firstClass(static_cast<size_t>(columns), SQLITE_NULL);
    std::vector<vb::Variant> cells = SqliteStatementCells(statement, types, firstClass, source);
    for (int i : untyped)
        fields[static_cast<size_t>(i)] = FieldByStorageClass(names[i], firstClass[static_cast<size_t>(i)]);
    auto store = StoreWithFields(statement, std::move(fields));
    for (int i : untyped) {
        const DataType type = store->FieldAt(i).type;
        if (type == adVariant) continue;
        for (size_t cell = static_cast<size_t>(i); cell < cells.size(); cell += static_cast<size_t>(columns))
            CoerceTaken(cells[cell], type);
    }
    const int rows = columns > 0 ? static_cast<int>(cells.size()) / columns : 0;
    store->AppendReadRows(std::move(cells), rows);
    return store;
}

int BindText16(sqlite3_stmt* statement, int position, const QString& text) {
    return sqlite3_bind_text16(statement, position, text.utf16(),
                               static_cast<int>(text.size() * qsizetype(sizeof(QChar))), SQLITE_TRANSIENT);
}

// Binds a value as the driver binds it (its Null test, its types, a date as ISO text). Not
// SQLITE_OK for a type that is not bound here: the driver runs the statement instead.
int BindAsDriver(sqlite3_stmt* statement, int position, const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::UnknownType:
            return sqlite3_bind_null(statement, position);
        case QMetaType::Int:
            return value.isNull() ? sqlite3_bind_null(statement, position)
                                  : sqlite3_bind_int(statement, position, value.toInt());
        case QMetaType::Double:
            return value.isNull() ? sqlite3_bind_null(statement, position)
                                  : sqlite3_bind_double(statement, position, value.toDouble());
        case QMetaType::QString: {
            const QString& text = *static_cast<const QString*>(value.constData());
            return text.isNull() ? sqlite3_bind_null(statement, position)
                                 : BindText16(statement, position, text);
        }
        case QMetaType::QDateTime: {
            const QDateTime at = value.toDateTime();
            return at.isValid() ? BindText16(statement, position, at.toString(Qt::ISODateWithMs))
                                : sqlite3_bind_null(statement, position);
        }
        default:
            return SQLITE_ERROR;
    }
}

bool BindAllAsDriver(sqlite3_stmt* statement, const std::vector<QVariant>& values) {
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(values.size())) return false;
    for (size_t i = 0; i < values.size(); ++i)
        if (BindAsDriver(statement, static_cast<int>(i) + 1, values[i]) != SQLITE_OK) return false;
    return true;
}

// The statement, stepped onto its first row, still names its columns as `columns` does.
bool SameColumns(sqlite3_stmt* statement, const SqliteColumns& columns) {
    const int count = static_cast<int>(columns.names.size());
    if (sqlite3_column_count(statement) != count) return false;
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        if (!name || columns.names[static_cast<size_t>(i)] != name) return false;
    }
    return true;
}

// The server drivers report every column's type before the rows: each value is converted as it
// is read.
std::shared_ptr<RowStore> LoadServerRows(QSqlQuery& query, const QSqlRecord& record) {
    const int columns = record.count();
    std::vector<FieldInfo> fields;
    fields.reserve(static_cast<size_t>(columns));
    for (int i = 0; i < columns; ++i) fields.push_back(FieldFromSqlField(record.field(i)));
    auto store = StoreWithFields(&query, std::move(fields));
    const std::vector<DataType> types = FieldTypes(*store);
    std::vector<vb::Variant> cells;
    int rows = 0;
    for (; query.next(); ++rows)
        for (int i = 0; i < columns; ++i)
            cells.push_back(FromSqlValue(query.value(i), types[static_cast<size_t>(i)]));
    store->AppendReadRows(std::move(cells), rows);
    return store;
}

// A SQLite query whose statement the driver does not hand out: its rows read through the driver,
// then typed by the declared types or else by each column's first value that is not Null.
std::shared_ptr<RowStore> LoadSqliteRowsThroughDriver(QSqlQuery& query, const QSqlRecord& record) {
    const int columns = record.count();
    const QStringList declared = SqliteDeclaredTypes(SqliteStatement(query), columns);
    std::vector<std::vector<QVariant>> rows;
    while (query.next()) {
        std::vector<QVariant>& row = rows.emplace_back();
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i) row.push_back(query.value(i));
    }
    auto store = std::make_shared<RowStore>();
    for (int i = 0; i < columns; ++i) {
        if (!declared[i].isEmpty())
            store->AppendField(DeclaredField(record.fieldName(i), declared[i]), true);
        else
            store->AppendField(FieldFromValue(record.fieldName(i), FirstValue(rows, i)), true);
    }
    const std::vector<DataType> types = FieldTypes(*store);
    store->ReserveRows(static_cast<int>(rows.size()));
    std::vector<vb::Variant> values;
    for (const auto& row : rows) {
        values.clear();
        values.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            values.push_back(FromSqlValue(row[static_cast<size_t>(i)], types[static_cast<size_t>(i)]));
        store->AppendRead(std::move(values));
    }
    return store;
}

}  // namespace

std::optional<SqliteColumns> SqliteColumnsOf(const QSqlQuery& query) {
    if (!query.isActive() || !query.isSelect()) return std::nullopt;
    sqlite3_stmt* statement = SqliteStatement(query);
    if (!statement) return std::nullopt;
    SqliteColumns columns;
    const QSqlRecord record = query.record();
    columns.fieldNames = FieldNames(record);
    if (sqlite3_column_count(statement) != record.count()) return std::nullopt;
    for (int i = 0; i < record.count(); ++i) {
        const char* name = sqlite3_column_name(statement, i);
        if (!name) return std::nullopt;
        columns.names.emplace_back(name);
    }
    return columns;
}

std::shared_ptr<RowStore> ReadSqliteAgain(QSqlQuery& query, const SqliteColumns& columns,
                                          const std::vector<QVariant>& values, const QString& source) {
    sqlite3_stmt* statement = SqliteStatement(query);
    if (!statement) return nullptr;
    sqlite3_reset(statement);
    if (!BindAllAsDriver(statement, values)) {
        sqlite3_reset(statement);
        return nullptr;
    }
    const int first = sqlite3_step(statement);
    // A failure is reported by the driver's own run of the statement; so is a statement whose
    // columns changed (SQLite prepares it again after a change of the tables).
    if ((first != SQLITE_ROW && first != SQLITE_DONE) || !SameColumns(statement, columns)) {
        sqlite3_reset(statement);
        return nullptr;
    }
    try {
        auto store = LoadSqliteRows(columns.fieldNames, statement, source);
        sqlite3_reset(statement);
        return store;
    } catch (...) {
        sqlite3_reset(statement);  // SQLite keeps its read lock until the statement is reset
        throw;
    }
}

std::shared_ptr<RowStore> LoadRows(QSqlQuery& query, Backend backend, const QString& source) {
    const QSqlRecord record = query.record();
    if (backend != Backend::Sqlite) return LoadServerRows(query, record);
    if (query.isActive() && query.isSelect())
        if (sqlite3_stmt* statement = SqliteStatement(query))
            return LoadSqliteRows(FieldNames(record), statement, source);
    return LoadSqliteRowsThroughDriver(query, record);
}

}  // namespace ado
