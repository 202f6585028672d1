#include "script/Limits.h"

#include "runtime/VbError.h"

namespace vbs {

void RaiseOutOfMemory() { vb::Raise(vb::ErrOutOfMemory); }

}  // namespace vbs
