#pragma once
// The kind of value each field type holds, and the conversion of any value to it: the one place
// where values written into a field, from code or from a database driver, take the field's type.
#include <array>
#include <cstddef>

#include "ado/DataType.h"
#include "runtime/Variant.h"

namespace ado {

// Empty and Null give Null; a value of another kind is converted with VBScript's rules
// (adSmallInt CInt, adInteger CLng, adSingle CSng, adDouble/adNumeric/adBigInt CDbl, adCurrency CCur,
// adDate/adDBTimeStamp CDate, adBoolean CBool, adTinyInt/adUnsignedTinyInt CByte, texts CStr;
// adVariant and adChapter keep the value). Error 3421 when the conversion fails.
vb::Variant CoerceToType(DataType type, const vb::Variant& value);
// The kind of value that a field of the type holds; Empty for the types that keep any kind.
constexpr vb::VarType StoredKindOf(DataType type) {
    switch (type) {
        case adSmallInt:
            return vb::VarType::Integer;
        case adInteger:
            return vb::VarType::Long;
        case adSingle:
            return vb::VarType::Single;
        case adDouble:
        case adNumeric:
        case adBigInt:
            return vb::VarType::Double;
        case adCurrency:
            return vb::VarType::Currency;
        case adDate:
        case adDBTimeStamp:
            return vb::VarType::Date;
        case adBoolean:
            return vb::VarType::Boolean;
        case adTinyInt:
        case adUnsignedTinyInt:
            return vb::VarType::Byte;
        default:
            return IsTextType(type) ? vb::VarType::String : vb::VarType::Empty;
    }
}

// StoredKindOf of every type code, looked up rather than worked out at each field write.
inline constexpr auto kStoredKinds = [] {
    std::array<vb::VarType, 256> kinds{};
    for (size_t type = 0; type < kinds.size(); ++type)
        kinds[type] = StoredKindOf(static_cast<DataType>(type));
    return kinds;
}();
constexpr vb::VarType StoredKind(DataType type) {
    const auto index = static_cast<size_t>(type);
    return index < kStoredKinds.size() ? kStoredKinds[index] : vb::VarType::Empty;
}

// The Variant kind in which a field of the type holds its values (StoredKind as a Variant keeps
// it), or kNoHeldKind for the types that keep any kind: every value written to those is looked at.
inline constexpr auto kNoHeldKind = static_cast<vb::VariantKind>(0xFF);
constexpr vb::VariantKind HeldKind(DataType type) {
    switch (StoredKind(type)) {
        case vb::VarType::Integer:
            return vb::VariantKind::Integer;
        case vb::VarType::Long:
            return vb::VariantKind::Long;
        case vb::VarType::Single:
            return vb::VariantKind::Single;
        case vb::VarType::Double:
            return vb::VariantKind::Double;
        case vb::VarType::Currency:
            return vb::VariantKind::Currency;
        case vb::VarType::Date:
            return vb::VariantKind::Date;
        case vb::VarType::Boolean:
            return vb::VariantKind::Boolean;
        case vb::VarType::Byte:
            return vb::VariantKind::Byte;
        case vb::VarType::String:
            return vb::VariantKind::String;
        default:
            return kNoHeldKind;
    }
}

// CoerceInPlace for a value that is not yet of the field's kind.
void CoerceOtherKind(DataType type, vb::Variant& value);
// The same in place: a value of the field's kind is left as it is (checked here: every field write);
// `held` is HeldKind(type), where the caller holds it.
inline void CoerceInPlace(DataType type, vb::VariantKind held, vb::Variant& value) {
    if (value.Kind() != held) [[unlikely]]
        CoerceOtherKind(type, value);
}
inline void CoerceInPlace(DataType type, vb::Variant& value) { CoerceInPlace(type, HeldKind(type), value); }

// The size that a field of the type has when Append is given 0 (bytes; texts: 0).
int DefaultSize(DataType type);

}  // namespace ado
