/*
 * Brings a value to the Variant kind that its field's type stores. CoerceToType returns the result
 * and CoerceOtherKind replaces the value in place; both turn Empty into Null, keep a value already
 * of the stored kind and send the rest through Converted, which wraps Convert. DefaultSize is
 * separate and only describes widths.
 */
#include "ado/ValueCoercion.h"

#include "ado/AdoError.h"
#include "runtime/Conversions.h"

namespace ado {

namespace {

// Each case must give the kind that StoredKindOf names for the type; otherwise a stored value
// would be converted again at its next write.
vb::Variant Convert(DataType type, const vb::Variant& value) {
    switch (type) {
        case adSmallInt:
            return vb::CInt(value);
        case adInteger:
            return vb::CLng(value);
        case adSingle:
            return vb::CSng(value);
        case adDouble:
        case adNumeric:
        case adBigInt:
            return vb::CDbl(value);
        case adCurrency:
            return vb::CCur(value);
        case adDate:
        case adDBTimeStamp:
            return vb::CDate(value);
        case adBoolean:
            return vb::CBool(value);
        case adTinyInt:
        case adUnsignedTinyInt:
            return vb::CByte(value);
        default:
            if (IsTextType(type)) return value.IsString() ? value : vb::Variant(vb::CStr(value));
            return value;
    }
}

// Convert, with a failure reported as the field's conversion error.
vb::Variant Converted(DataType type, const vb::Variant& value) {
    // Only vb::Error is translated; any other exception passes through unchanged.
    try {
        return Convert(type, value);
    } catch (const vb::Error&) {
        RaiseAdo(adErrDataConversion, QStringLiteral("ADODB.Field"));
    }
}

}  // namespace

vb::Variant CoerceToType(DataType type, const vb::Variant& value) {
    if (value.IsEmpty() || value.IsNull()) return vb::Variant::Null();
    // A value of the field's own kind is stored as it is: every write of a simulated line.
    if (value.Type() == StoredKind(type)) return value;
    // adVariant values arrive here too, since their StoredKind is Empty, and Convert hands them
    // back as they are.
    return Converted(type, value);
}

// For types without a held kind CoerceInPlace calls this at every write, which is how Empty
// becomes Null in an adVariant field. When a conversion fails, the old value stays, as the
// assignment comes last.
void CoerceOtherKind(DataType type, vb::Variant& value) {
    if (value.IsEmpty() || value.IsNull())
        value = vb::Variant::Null();
    else if (value.Type() != StoredKind(type))
        value = Converted(type, value);
}

int DefaultSize(DataType type) {
    switch (type) {
        case adBoolean:
        case adSmallInt:
            return 2;
        case adTinyInt:
        case adUnsignedTinyInt:
            return 1;
        case adInteger:
        case adSingle:
            return 4;
        case adDouble:
        case adCurrency:
        case adDate:
        case adBigInt:
            return 8;
        case adDBTimeStamp:
            return 16;
        case adNumeric:
            return 19;
        case adVariant:
            return 16;
        default:
            return 0;
    }
}

}  // namespace ado
