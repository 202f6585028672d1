/*
 * Describes fields from column types and moves values between Qt's driver types and Variants. The
 * FieldFrom functions all end in Make, some through TextField, so sizes and attributes are set in
 * one place. Reading takes two steps: AsTaken or DateFromText gives the value its natural kind,
 * then CoerceToType gives it the field's kind. The FromSqlite functions and CoerceTaken skip the
 * second step where the value already has the right kind. ToSqlValue goes the other way, for
 * binding.
 */
#include "ado/SqlValues.h"

#include <QDateTime>
#include <QRegularExpression>

#include "ado/ValueCoercion.h"
#include "runtime/Conversions.h"

namespace ado {

namespace {

constexpr int kLongTextThreshold = 8000;

// A size of 0 or less means the type's own size. Every field starts as nullable and updatable,
// whatever the column itself says.
FieldInfo Make(const QString& name, DataType type, int size) {
    FieldInfo field;
    field.name = name;
    field.type = type;
    field.definedSize = size > 0 ? size : DefaultSize(type);
    field.attributes = adFldIsNullable | adFldUpdatable;
    return field;
}

// An unknown width (0 or less) or one above the threshold gives a long text: 8000 is still
// adVarWChar, 8001 is adLongVarWChar with adFldLong.
FieldInfo TextField(const QString& name, int width) {
    if (width <= 0 || width > kLongTextThreshold) {
        FieldInfo field = Make(name, adLongVarWChar, 1073741823);
        field.attributes |= adFldLong;
        return field;
    }
    return Make(name, adVarWChar, width);
}

}  // namespace

// The first matching test wins, so the order of the tests is part of the mapping. A type that none
// of them knows becomes adVariant, which keeps values of any kind.
FieldInfo FieldFromDeclaredType(const QString& name, const QString& declaredType) {
    static const QRegularExpression widthPattern(QStringLiteral("\\(\\s*(\\d+)"));
    const QString type = declaredType.trimmed().toLower();
    const auto width = widthPattern.match(type);
    // Only the first number in the parentheses is taken, and only the character types use it:
    // "nvarchar(100)" gives 100, while "numeric(10,2)" ignores its 10 and gets the default size.
    const int size = width.hasMatch() ? width.captured(1).toInt() : 0;
    if (type.contains(u"char") || type.contains(u"text") || type.contains(u"clob"))
        return TextField(name, type.contains(u"text") ? 0 : (size > 0 ? size : 1));
    // The types with a prefix must be tested before the general "int" below, which would otherwise
    // take smallint, tinyint and bigint as adInteger.
    if (type.startsWith(u"smallint")) return Make(name, adSmallInt, 0);
    if (type.startsWith(u"tinyint")) return Make(name, adUnsignedTinyInt, 0);
    if (type.startsWith(u"bigint")) return Make(name, adBigInt, 0);
    if (type.contains(u"int")) return Make(name, adInteger, 0);
    if (type.startsWith(u"bit") || type.startsWith(u"bool")) return Make(name, adBoolean, 0);
    if (type.contains(u"money")) return Make(name, adCurrency, 0);
    if (type.startsWith(u"numeric") || type.startsWith(u"decimal")) return Make(name, adNumeric, 0);
    if (type.contains(u"real") || type.contains(u"double") || type.contains(u"float"))
        return Make(name, adDouble, 0);
    // Only the bare "date" is adDate. "datetime", "timestamp" and "time" fall to the next test.
    if (type == u"date") return Make(name, adDate, 0);
    if (type.contains(u"date") || type.contains(u"time")) return Make(name, adDBTimeStamp, 0);
    return Make(name, adVariant, 0);
}

FieldInfo FieldFromSqlField(const QSqlField& column) {
    const QString name = column.name();
    switch (column.metaType().id()) {
        case QMetaType::Bool:
            return Make(name, adBoolean, 0);
        case QMetaType::Short:
        case QMetaType::UShort:
            return Make(name, adSmallInt, 0);
        case QMetaType::Int:
        case QMetaType::UInt:
            // A two-byte column may be reported as Int; its length of 2 is what tells it from a
            // four-byte one.
            return Make(name, column.length() == 2 ? adSmallInt : adInteger, 0);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return Make(name, adBigInt, 0);
        case QMetaType::Double:
            return Make(name, adDouble, 0);
        case QMetaType::QDate:
            return Make(name, adDate, 0);
        case QMetaType::QTime:
        case QMetaType::QDateTime:
            return Make(name, adDBTimeStamp, 0);
        case QMetaType::QString:
            // A driver that does not know the length reports a negative one, which TextField turns
            // into a long text.
            return TextField(name, column.length());
        default:
            return Make(name, adVariant, 0);
    }
}

// One value says nothing of the widths to come, so a text is made long from the start. An invalid
// first value gives adVariant, which accepts whatever later rows bring.
FieldInfo FieldFromValue(const QString& name, const QVariant& firstValue) {
    switch (firstValue.metaType().id()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return Make(name, adInteger, 0);
        case QMetaType::Double:
            return Make(name, adDouble, 0);
        case QMetaType::QString:
            return TextField(name, 0);
        default:
            return Make(name, adVariant, 0);
    }
}

namespace {

bool IsDateType(DataType type) { return type == adDate || type == adDBTimeStamp; }

// Long has 32 bits, so a larger integer becomes a Double: 3000000000 comes out as 3000000000.0.
// Beyond 2^53 a Double no longer holds every integer exactly.
vb::Variant Integral(qlonglong value) {
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int32_t>(value);
    return static_cast<double>(value);
}

// Gives the value its natural Variant kind without looking at the field. A date alone becomes
// midnight of that day, bytes are read as UTF-8, and a type not listed, such as QTime, comes as
// its text.
vb::Variant AsTaken(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return Integral(value.toLongLong());
        case QMetaType::Float:
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QDate:
            return vb::ToDateValue(QDateTime(value.toDate(), QTime(0, 0)));
        case QMetaType::QDateTime:
            return vb::ToDateValue(value.toDateTime());
        case QMetaType::QByteArray:
            return QString::fromUtf8(value.toByteArray());
        default:
            return value.toString();
    }
}

// SQLite keeps dates as ISO texts ("2024-05-17 10:30:00", "2024-05-17T10:30:00.000").
vb::Variant DateFromText(const QString& text) {
    // Each attempt runs only when the one before found no valid date. A text that fits none is
    // returned unchanged, which leaves it to the caller's coercion to convert or refuse it.
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid()) at = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    if (!at.isValid()) return text;
    return vb::ToDateValue(at);
}

}  // namespace

vb::Variant FromSqlValue(const QVariant& value, DataType type) {
    // Nulls leave before any conversion, so a null number does not turn into 0 or a null text into
    // "".
    if (!value.isValid() || value.isNull()) return vb::Variant::Null();
    // Only a QString is parsed as an ISO date. Bytes in a date column go through AsTaken and reach
    // CDate as plain text.
    const bool dateText = IsDateType(type) && value.metaType().id() == QMetaType::QString;
    vb::Variant taken = dateText ? DateFromText(value.toString()) : AsTaken(value);
    return type == adVariant ? taken : CoerceToType(type, taken);
}

// Gives the result of Integral and CoerceToType without the Variant in between. A value that does
// not fit leaves the switch for the full path: 40000 in an adSmallInt field reaches CInt, whose
// overflow is reported as a conversion error.
vb::Variant FromSqliteInteger(qint64 value, DataType type) {
    switch (type) {
        case adVariant:
            return Integral(value);
        case adSmallInt:  // CInt of Integral(value) when it fits
            if (value >= INT16_MIN && value <= INT16_MAX) return static_cast<int16_t>(value);
            break;
        case adInteger:
            if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int32_t>(value);
            break;
        case adDouble:
        case adNumeric:
        case adBigInt:
            return static_cast<double>(value);  // CDbl of Integral(value)
        default:
            break;
    }
    return CoerceToType(type, Integral(value));
}

vb::Variant FromSqliteReal(double value, DataType type) {
    switch (type) {
        case adVariant:
        case adDouble:
        case adNumeric:
        case adBigInt:
            return value;
        default:
            return CoerceToType(type, value);
    }
}

vb::Variant FromSqliteText(QString text, DataType type, bool blob) {
    if (type == adVariant || IsTextType(type)) return text;
    // A blob skips the ISO parsing because FromSqlValue does so for a QByteArray; the two paths
    // must agree.
    if (!blob && IsDateType(type)) return CoerceToType(type, DateFromText(text));
    return CoerceToType(type, text);
}

// The early returns cover values already of the field's kind. Dates are excluded from use here
// because a text taken as adVariant is still a String that never went through DateFromText.
void CoerceTaken(vb::Variant& taken, DataType type) {
    if (type == adVariant || taken.IsNull() || taken.IsEmpty()) return;
    if (IsTextType(type) && taken.IsString()) return;
    if (type == adInteger && taken.Type() == vb::VarType::Long) return;
    if ((type == adDouble || type == adNumeric || type == adBigInt) && taken.Type() == vb::VarType::Double)
        return;
    taken = CoerceToType(type, taken);
}

QVariant ToSqlValue(const vb::Variant& value) {
    switch (value.Type()) {
        case vb::VarType::Empty:
        case vb::VarType::Null:
            // An invalid QVariant is bound as SQL NULL, so Empty and Null are the same in the
            // database.
            return QVariant();
        case vb::VarType::Boolean:
            return value.AsBool() ? -1 : 0;
        case vb::VarType::Integer:
            return static_cast<int>(value.AsInteger());
        case vb::VarType::Long:
            return static_cast<int>(value.AsLong());
        case vb::VarType::Byte:
            return static_cast<int>(value.AsByte());
        case vb::VarType::Single:
            return static_cast<double>(value.AsSingle());
        case vb::VarType::Double:
            return value.AsDouble();
        case vb::VarType::Currency:
            return value.AsCurrency().ToDouble();
        case vb::VarType::Date:
            return vb::ToDateTime(value.AsDate());
        // A null QString would reach the driver as SQL NULL: an empty text is "" in the database.
        case vb::VarType::String:
            return value.AsString().isNull() ? QVariant(QStringLiteral("")) : QVariant(value.AsString());
        default:
            return vb::CStr(value);
    }
}

}  // namespace ado
