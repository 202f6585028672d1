// The constants that VBScript predefines.
#include "script/Builtins_support.h"

namespace vbs::builtins {

using vb::Variant;

namespace {

#define VBS_LONG(name, value)                        \
    {                                                \
        name, [] { return Variant(int32_t{value}); } \
    }
#define VBS_TEXT(name, value)                               \
    {                                                       \
        name, [] { return Variant(QStringLiteral(value)); } \
    }

const ConstantDef kConstants[] = {
    // Strings
    VBS_TEXT("vbCr", "\r"),
    VBS_TEXT("vbCrLf", "\r\n"),
    VBS_TEXT("vbFormFeed", "\f"),
    VBS_TEXT("vbLf", "\n"),
    VBS_TEXT("vbNewLine", "\r\n"),
    {"vbNullChar", [] { return Variant(QString(QChar(0))); }},
    VBS_TEXT("vbNullString", ""),
    VBS_TEXT("vbTab", "\t"),
    VBS_TEXT("vbVerticalTab", "\v"),
    // VarType
    VBS_LONG("vbEmpty", 0),
    VBS_LONG("vbNull", 1),
    VBS_LONG("vbInteger", 2),
    VBS_LONG("vbLong", 3),
    VBS_LONG("vbSingle", 4),
    VBS_LONG("vbDouble", 5),
    VBS_LONG("vbCurrency", 6),
    VBS_LONG("vbDate", 7),
    VBS_LONG("vbString", 8),
    VBS_LONG("vbObject", 9),
    VBS_LONG("vbError", 10),
    VBS_LONG("vbBoolean", 11),
    VBS_LONG("vbVariant", 12),
    VBS_LONG("vbDataObject", 13),
    VBS_LONG("vbDecimal", 14),
    VBS_LONG("vbByte", 17),
    VBS_LONG("vbArray", 8192),
    // Comparison and Tristate
    VBS_LONG("vbBinaryCompare", 0),
    VBS_LONG("vbTextCompare", 1),
    VBS_LONG("vbUseDefault", -2),
    VBS_LONG("vbUseSystemDefault", -2),
    VBS_LONG("vbTrue", -1),
    VBS_LONG("vbFalse", 0),
    // MsgBox buttons, icons, options and answers
    VBS_LONG("vbOKOnly", 0),
    VBS_LONG("vbOKCancel", 1),
    VBS_LONG("vbAbortRetryIgnore", 2),
    VBS_LONG("vbYesNoCancel", 3),
    VBS_LONG("vbYesNo", 4),
    VBS_LONG("vbRetryCancel", 5),
    VBS_LONG("vbCritical", 16),
    VBS_LONG("vbQuestion", 32),
    VBS_LONG("vbExclamation", 48),
    VBS_LONG("vbInformation", 64),
    VBS_LONG("vbDefaultButton1", 0),
    VBS_LONG("vbDefaultButton2", 256),
    VBS_LONG("vbDefaultButton3", 512),
    VBS_LONG("vbDefaultButton4", 768),
    VBS_LONG("vbApplicationModal", 0),
    VBS_LONG("vbSystemModal", 4096),
    VBS_LONG("vbMsgBoxHelpButton", 16384),
    VBS_LONG("vbMsgBoxSetForeground", 65536),
    VBS_LONG("vbMsgBoxRight", 524288),
    VBS_LONG("vbMsgBoxRtlReading", 1048576),
    VBS_LONG("vbOK", 1),
    VBS_LONG("vbCancel", 2),
    VBS_LONG("vbAbort", 3),
    VBS_LONG("vbRetry", 4),
    VBS_LONG("vbIgnore", 5),
    VBS_LONG("vbYes", 6),
    VBS_LONG("vbNo", 7),
    // Dates
    VBS_LONG("vbUseSystem", 0),
    VBS_LONG("vbUseSystemDayOfWeek", 0),
    VBS_LONG("vbSunday", 1),
    VBS_LONG("vbMonday", 2),
    VBS_LONG("vbTuesday", 3),
    VBS_LONG("vbWednesday", 4),
    VBS_LONG("vbThursday", 5),
    VBS_LONG("vbFriday", 6),
    VBS_LONG("vbSaturday", 7),
    VBS_LONG("vbFirstJan1", 1),
    VBS_LONG("vbFirstFourDays", 2),
    VBS_LONG("vbFirstFullWeek", 3),
    VBS_LONG("vbGeneralDate", 0),
    VBS_LONG("vbLongDate", 1),
    VBS_LONG("vbShortDate", 2),
    VBS_LONG("vbLongTime", 3),
    VBS_LONG("vbShortTime", 4),
    // Colours
    VBS_LONG("vbBlack", 0x000000),
    VBS_LONG("vbRed", 0x0000FF),
    VBS_LONG("vbGreen", 0x00FF00),
    VBS_LONG("vbYellow", 0x00FFFF),
    VBS_LONG("vbBlue", 0xFF0000),
    VBS_LONG("vbMagenta", 0xFF00FF),
    VBS_LONG("vbCyan", 0xFFFF00),
    VBS_LONG("vbWhite", 0xFFFFFF),
    // Errors
    {"vbObjectError", [] { return Variant(int32_t{-2147221504}); }},
};

#undef VBS_LONG
#undef VBS_TEXT

}  // namespace

std::span<const ConstantDef> Constants() { return kConstants; }

}  // namespace vbs::builtins
