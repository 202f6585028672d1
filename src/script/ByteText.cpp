#include "script/ByteText.h"

#include "script/Limits.h"

namespace vbs {

QByteArray BytesOf(const QString& units) {
    QByteArray bytes;
    bytes.reserve(units.size() * 2 + 1);
    for (const QChar c : units) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray BytesOf(const vb::Variant& text) {
    QByteArray bytes = BytesOf(text.AsString());
    if (text.HasOddByte()) bytes.append(static_cast<char>(text.OddByte()));
    return bytes;
}

vb::Variant TextOfBytes(QByteArrayView bytes) {
    QString units(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i) {
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        units[i] = QChar(static_cast<char16_t>(low | (high << 8)));
    }
    if (bytes.size() % 2 == 0) return vb::Variant(std::move(units));
    return vb::Variant::TextWithOddByte(std::move(units), static_cast<uint8_t>(bytes.back()));
}

vb::Variant JoinBytes(const vb::Variant& left, const vb::Variant& right) {
    const QString& first = left.AsString();
    const QString& second = right.AsString();
    CheckTextLength(first.size() + second.size() + (left.HasOddByte() && right.HasOddByte() ? 1 : 0));
    if (!left.HasOddByte()) return vb::Variant::TextWithOddByte(first + second, right.OddByte());
    // The left odd byte is the low half of the next unit: every byte of the right text moves up one.
    QString units;
    units.reserve(first.size() + second.size() + 1);
    units.append(first);
    uint8_t carried = left.OddByte();
    for (const QChar c : second) {
        units.append(QChar(static_cast<char16_t>(carried | ((c.unicode() & 0xFF) << 8))));
        carried = static_cast<uint8_t>(c.unicode() >> 8);
    }
    if (!right.HasOddByte()) return vb::Variant::TextWithOddByte(std::move(units), carried);
    units.append(QChar(static_cast<char16_t>(carried | (right.OddByte() << 8))));
    return vb::Variant(std::move(units));
}

}  // namespace vbs
