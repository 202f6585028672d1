#pragma once
// ADO's field type codes, attributes and states, with ADO's own values.
namespace ado {

enum DataType : int {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBoolean = 11,
    adVariant = 12,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBTimeStamp = 135,
    adChapter = 136,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
};

// Field attributes (a bit set); -1 on Append means "unspecified".
enum FieldAttribute : int {
    adFldUnspecified = -1,
    adFldMayDefer = 0x2,
    adFldUpdatable = 0x4,
    adFldUnknownUpdatable = 0x8,
    adFldFixed = 0x10,
    adFldIsNullable = 0x20,
    adFldMayBeNull = 0x40,
    adFldLong = 0x80,
    adFldRowID = 0x100,
    adFldKeyColumn = 0x8000,
};

enum ObjectState : int { adStateClosed = 0, adStateOpen = 1 };

// True for the text types (adChar, adWChar, adVarChar, adLongVarChar, adVarWChar, adLongVarWChar).
constexpr bool IsTextType(DataType type) {
    switch (type) {
        case adChar:
        case adWChar:
        case adVarChar:
        case adLongVarChar:
        case adVarWChar:
        case adLongVarWChar:
            return true;
        default:
            return false;
    }
}
// True for the long text types, read and written in pieces (adLongVarChar, adLongVarWChar).
constexpr bool IsLongTextType(DataType type) { return type == adLongVarChar || type == adLongVarWChar; }

}  // namespace ado
