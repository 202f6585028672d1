#pragma once
// The one way a value enters SQL text: for the look-up list, which takes its query only as text.
#include <QString>

namespace windows {

// The value as a quoted SQL literal, every apostrophe doubled: O'Neil -> 'O''Neil'.
QString LiteralSql(const QString& value);

}  // namespace windows
