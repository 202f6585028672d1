#pragma once
// Order text ("1.16.2.") and its stored form ("00001.00016.00002."), shared by the item tree and
// the structure sheet. Both converters drop whatever follows the last ".".
#include <QString>
#include <QStringView>

#include "runtime/Variant.h"

// Overloads: a text (the usual case), or a value that may be Null as read from a recordset.

// The stored form: every number left-padded with zeros to five digits (longer ones keep their last five).
QString FormataOrdem(QStringView sOrdem);
inline QString FormataOrdem(const QString& sOrdem) { return FormataOrdem(QStringView(sOrdem)); }
// Null raises the conversion error (invalid use of Null); other values are read as text.
QString FormataOrdem(const vb::Variant& vOrdem);

// The plain form: every number without leading zeros; a segment that begins with no digit gives 0.
QString DesformataOrdem(QStringView sOrdem);
inline QString DesformataOrdem(const QString& sOrdem) { return DesformataOrdem(QStringView(sOrdem)); }
QString DesformataOrdem(const vb::Variant& vOrdem);

// The plain form of the last number of an order text: "00001.00016.00002." and "1.16.2." give "2".
// A text without "." has none (error 9); Null raises the conversion error.
QString UltimoNumeroDaOrdem(QStringView sOrdem);
inline QString UltimoNumeroDaOrdem(const QString& sOrdem) { return UltimoNumeroDaOrdem(QStringView(sOrdem)); }
QString UltimoNumeroDaOrdem(const vb::Variant& vOrdem);
