#pragma once
// The one place where the drivers' types meet the recordset's: a column's declared type to a
// field type, a driver's value to a field value, a Variant to a value to bind.
//
// QSQLITE reports integers as qlonglong and dates as texts, QPSQL and QODBC int and QDate: every
// value is first taken as it comes and then coerced to its field's type (ValueCoercion).
#include "ado/RowStore.h"
#include "runtime/Variant.h"

#include <QSqlField>
#include <QString>
#include <QVariant>

namespace ado {

// A field from a declared SQL type text ("nvarchar(100)", "smallint", "TEXT", "double precision").
// definedSize is the declared width for texts, the type's own size otherwise.
FieldInfo FieldFromDeclaredType(const QString& name, const QString& declaredType);
// A field from what a server driver reports of a result column (QPSQL, QODBC).
FieldInfo FieldFromSqlField(const QSqlField& column);
// A field for a column without a declared type (an SQLite expression): by its first value.
FieldInfo FieldFromValue(const QString& name, const QVariant& firstValue);

vb::Variant FromSqlValue(const QVariant& value, DataType type);
// Flags travel as -1/0 (the tables keep them in smallint columns), dates as QDateTime.
QVariant ToSqlValue(const vb::Variant& value);

}  // namespace ado
