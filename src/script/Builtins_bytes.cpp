// The byte functions: LenB, LeftB, RightB, MidB, AscB, ChrB and InStrB, on the bytes of a text's
// UTF-16 units (low byte first) and its odd byte, so that a text may hold any number of bytes.
#include "runtime/VbError.h"
#include "script/Builtins_support.h"
#include "script/ByteText.h"

namespace vbs::builtins {

using vb::Variant;

namespace {

// A text argument's own bytes; any other value's are those of its text.
QByteArray BytesArg(const Variant& v) { return v.IsString() ? BytesOf(v) : BytesOf(TextArg(v)); }

int32_t CountArg(const Variant& v) {
    const int32_t n = LongArg(v);
    if (n < 0) InvalidCall();
    return n;
}

Variant LenB(Args args) {
    if (args[0].IsNull()) return args[0];
    return Variant(static_cast<int32_t>(TextArg(args[0]).size() * 2 + (args[0].HasOddByte() ? 1 : 0)));
}

Variant LeftB(Args args) {
    const int32_t length = CountArg(args[1]);
    if (args[0].IsNull()) return args[0];
    return TextOfBytes(BytesArg(args[0]).left(length));
}

Variant RightB(Args args) {
    const int32_t length = CountArg(args[1]);
    if (args[0].IsNull()) return args[0];
    return TextOfBytes(BytesArg(args[0]).right(length));
}

Variant MidB(Args args) {
    const int32_t start = LongArg(args[1]);
    if (start < 1) InvalidCall();
    const int32_t length = IsMissing(args, 2) ? -1 : CountArg(args[2]);
    if (args[0].IsNull()) return args[0];
    return TextOfBytes(BytesArg(args[0]).mid(start - 1, length));
}

Variant AscB(Args args) {
    const QString text = TextArg(args[0]);
    if (!text.isEmpty()) return Variant(static_cast<uint8_t>(text[0].unicode() & 0xFF));
    if (!args[0].HasOddByte()) InvalidCall();
    return Variant(args[0].OddByte());
}

Variant ChrB(Args args) {
    const int32_t code = LongArg(args[0]);
    if (code < 0 || code > 255) InvalidCall();
    return Variant::TextWithOddByte(QString(), static_cast<uint8_t>(code));
}

// InStrB([start, ]string1, string2[, compare]): the byte position of the first match from start,
// 0 for none. The compare argument is checked as InStr's; bytes compare as they are.
Variant InStrB(Args args) {
    const size_t first = args.size() >= 3 ? 1 : 0;
    const int32_t start = first && !IsMissing(args, 0) ? LongArg(args[0]) : 1;
    if (start < 1) InvalidCall();
    CompareArg(args, first + 2);
    if (args[first].IsNull() || args[first + 1].IsNull()) return Variant::Null();
    const QByteArray text = BytesArg(args[first]);
    const QByteArray sought = BytesArg(args[first + 1]);
    if (start > text.size()) return Variant(int32_t{0});
    if (sought.isEmpty()) return Variant(start);
    return Variant(static_cast<int32_t>(text.indexOf(sought, start - 1) + 1));
}

const BuiltinDef kBytes[] = {
    {"AscB", 1, 1, AscB}, {"ChrB", 1, 1, ChrB}, {"InStrB", 2, 4, InStrB}, {"LeftB", 2, 2, LeftB},
    {"LenB", 1, 1, LenB}, {"MidB", 2, 3, MidB}, {"RightB", 2, 2, RightB},
};

}  // namespace

std::span<const BuiltinDef> ByteFunctions() { return kBytes; }

}  // namespace vbs::builtins
