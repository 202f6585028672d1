#pragma once
// Whether two strings are one copy of their characters: the same address and size. A cache that
// keeps a copy of the string holds those characters alive, so for it an equal answer means an
// equal text without comparing a character.
#include <QString>

namespace vb {

inline bool SameString(const QString& a, const QString& b) {
    return a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size();
}

}  // namespace vb
