#pragma once
// Conversions with VBScript's rules: CDbl, CLng, CInt, CByte, CSng, CBool, CCur, CDate, CStr.
// Errors: 13 type mismatch, 6 overflow, 94 invalid use of Null.
#include <QDateTime>
#include <QLocale>
#include <QStringView>
#include <optional>

#include "runtime/Variant.h"

namespace vb {

// The locale whose decimal separator conversions read and write; the system's locale unless set.
const QLocale& CurrentLocale();
void SetCurrentLocale(const QLocale& locale);

double CDbl(const Variant& v);
float CSng(const Variant& v);
int32_t CLng(const Variant& v);   // rounds halves to even
int16_t CInt(const Variant& v);   // rounds halves to even
uint8_t CByte(const Variant& v);  // rounds halves to even
bool CBool(const Variant& v);     // numbers: non-zero; texts "True"/"False" or numeric texts
Currency CCur(const Variant& v);  // rounds halves to even at the fourth decimal
DateValue CDate(const Variant& v);
QString CStr(const Variant& v);  // Null: error 94; Empty: ""

// Text of a number as CStr writes it: up to 15 significant digits, no trailing zeros, the
// locale's decimal separator, exponent form ("1E+20", "1.5E-07") where VBScript uses it.
QString NumberToText(double value);
QString NumberToText(Currency value);  // up to four decimals, no trailing zeros
QString DateToText(DateValue value);   // as CStr of a date (locale's short date and long time)
// The same texts added at the end of a text being built, without a text of their own: a build
// log writes a few numbers for every priced line.
void AppendNumberText(QString& text, double value);
void AppendNumberText(QString& text, Currency value);
void AppendCStr(QString& text, const Variant& v);  // CStr(v) added at the end
// The most characters that one of those number texts takes with the locale's decimal separator.
qsizetype NumberTextRoom();
// The text of NumberToText written at `out`, which has NumberTextRoom() characters free; returns
// one past its last character. A line written in place needs no text of its own for each number.
char16_t* WriteNumberText(char16_t* out, double value);
char16_t* WriteNumberText(char16_t* out, Currency value);

// A text read as a number by the locale's rules (blanks around it, sign, decimal separator,
// thousands separators, exponent, &H and &O forms); nothing when it is not numeric.
std::optional<double> ParseNumber(QStringView text);
// A text read as a date (ISO, the locale's forms, with or without time); nothing when it is not one.
std::optional<DateValue> ParseDate(QStringView text);

bool IsNumeric(const Variant& v);  // as VBScript's IsNumeric
bool IsDate(const Variant& v);     // as VBScript's IsDate

// Rounds halves to even to the given number of decimals, as VBScript's Round.
double RoundHalfEven(double value, int decimals = 0);

DateValue ToDateValue(const QDateTime& dateTime);
QDateTime ToDateTime(DateValue date);

// The display mask "### ###.00": two decimals, a digit for '#' only where the amount has one,
// the blank between the groups always written, the locale's decimal separator.
// 1234567.5 -> "1234 567.50"; 12.3 -> " 12.30"; 0 -> " .00".
QString FormatMask(Currency amount);
// The same with the mask given: "### ###.00", or "###.00", which writes the integer digits without
// the blank (12345.5 -> "12345.50", 0 -> ".00"). Any other mask is error 5.
QString FormatMask(Currency amount, const QString& mask);
void AppendFormatMask(QString& text, Currency amount);  // FormatMask(amount) added at the end

}  // namespace vb
