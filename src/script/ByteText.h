#pragma once
// A text seen as its bytes, as the byte functions and & count them: each UTF-16 unit low byte
// first, then the text's odd byte, if it has one.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "runtime/Variant.h"

namespace vbs {

QByteArray BytesOf(const QString& units);
QByteArray BytesOf(const vb::Variant& text);  // a String: its units and its odd byte
// The text of the bytes: whole units, and a last byte of an odd count kept as the odd byte.
vb::Variant TextOfBytes(QByteArrayView bytes);
// left & right for texts of which one at least has an odd byte: their bytes one after the other.
vb::Variant JoinBytes(const vb::Variant& left, const vb::Variant& right);

}  // namespace vbs
