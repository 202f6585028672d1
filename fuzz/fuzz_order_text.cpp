// Fuzz target: the order-text converters on any text, and on their own results.
#include <cstddef>
#include <cstdint>

#include "structure/OrdemTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString stored = FormataOrdem(text);
    const QString plain = DesformataOrdem(text);
    FormataOrdem(plain);
    DesformataOrdem(stored);
    return 0;
}
