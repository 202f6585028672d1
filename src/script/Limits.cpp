#include "script/Limits.h"

#include "runtime/VbError.h"

namespace vbs {

void CheckTextLength(qsizetype length) {
    if (length > kMaxTextLength) vb::Raise(vb::ErrOutOfMemory);
}

void CheckArrayElements(double elements) {
    if (elements > kMaxArrayElements) vb::Raise(vb::ErrOutOfMemory);
}

}  // namespace vbs
