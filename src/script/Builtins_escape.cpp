// Escape and Unescape: the %XX and %uXXXX encoding of texts.
#include "script/Builtins_support.h"

namespace vbs::builtins {

using vb::Variant;

namespace {

bool KeptAsIs(char16_t c) {
    return (c < 0x80 && QChar(c).isLetterOrNumber()) || QStringView(u"@*_+-./").contains(QChar(c));
}

QString Hex(unsigned value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// Letters, digits and @*_+-./ stay; other units below 256 become %XX, the rest %uXXXX.
Variant Escape(Args args) {
    if (args[0].IsNull()) return args[0];
    QString escaped;
    for (const QChar c : TextArg(args[0])) {
        if (KeptAsIs(c.unicode()))
            escaped += c;
        else if (c.unicode() < 0x100)
            escaped += QLatin1Char('%') + Hex(c.unicode(), 2);
        else
            escaped += QStringLiteral("%u") + Hex(c.unicode(), 4);
    }
    return Variant(escaped);
}

// The code of `digits` hex digits at `at`, or -1 when they are not all hex digits.
int HexAt(const QString& text, qsizetype at, int digits) {
    if (at + digits > text.size()) return -1;
    int value = 0;
    for (qsizetype i = at; i < at + digits; ++i) {
        const int digit = QStringView(u"0123456789abcdef").indexOf(text[i].toLower());
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The reverse of Escape; a % that does not start a valid escape stays as it is.
Variant Unescape(Args args) {
    if (args[0].IsNull()) return args[0];
    const QString text = TextArg(args[0]);
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int code = -1;
        if (text[i] == QLatin1Char('%')) {
            const bool wide = i + 1 < text.size() && text[i + 1].toLower() == QLatin1Char('u');
            code = wide ? HexAt(text, i + 2, 4) : HexAt(text, i + 1, 2);
            if (code >= 0) i += wide ? 5 : 2;
        }
        plain += code >= 0 ? QChar(static_cast<char16_t>(code)) : text[i];
    }
    return Variant(plain);
}

const BuiltinDef kEscape[] = {
    {"Escape", 1, 1, Escape},
    {"Unescape", 1, 1, Unescape},
};

}  // namespace

std::span<const BuiltinDef> EscapeFunctions() { return kEscape; }

}  // namespace vbs::builtins
