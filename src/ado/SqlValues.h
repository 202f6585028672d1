#pragma once
// The one place where the drivers' types meet the recordset's: a column's declared type to a
// field type, a driver's value to a field value, a Variant to a value to bind.
//
// QSQLITE reports integers as qlonglong and dates as texts, QPSQL and QODBC int and QDate: every
// value is first taken as it comes and then coerced to its field's type (ValueCoercion).
#include <QSqlField>
#include <QString>
#include <QVariant>

#include "ado/RowStore.h"
#include "runtime/Variant.h"

namespace ado {

// A field from a declared SQL type text ("nvarchar(100)", "smallint", "TEXT", "double precision").
// definedSize is the declared width for texts, the type's own size otherwise.
FieldInfo FieldFromDeclaredType(const QString& name, const QString& declaredType);
// A field from what a server driver reports of a result column (QPSQL, QODBC).
FieldInfo FieldFromSqlField(const QSqlField& column);
// A field for a column without a declared type (an SQLite expression): by its first value.
FieldInfo FieldFromValue(const QString& name, const QVariant& firstValue);

vb::Variant FromSqlValue(const QVariant& value, DataType type);
// The same conversion for the values of SQLite's storage classes read straight from a statement:
// an integer (QSQLITE's qlonglong), a real (double) and a text (QString; a blob, QByteArray, comes
// as its UTF-8 text with `blob` set). Each gives what FromSqlValue gives for the driver's value.
vb::Variant FromSqliteInteger(qint64 value, DataType type);
vb::Variant FromSqliteReal(double value, DataType type);
vb::Variant FromSqliteText(QString text, DataType type, bool blob = false);
// A value already taken as it came (FromSqlValue with adVariant) coerced to a field's type other
// than the dates: what FromSqlValue(value, type) gives for the same driver value.
void CoerceTaken(vb::Variant& taken, DataType type);
// Flags travel as -1/0 (the tables keep them in smallint columns), dates as QDateTime.
QVariant ToSqlValue(const vb::Variant& value);

}  // namespace ado
