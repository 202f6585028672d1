#include "script/ByteText.h"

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

}  // namespace vbs
