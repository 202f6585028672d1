#pragma once
// Inside the runtime: the current locale's texts that conversions write, read once per locale.
#include <QString>

namespace vb {

// CurrentLocale().decimalPoint(), kept from when the locale was set.
const QString& CurrentDecimalPoint();

}  // namespace vb
