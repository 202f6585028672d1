#pragma once
// The largest text and array a script may make: past them it gets error 7 "Out of memory" and
// the program goes on, instead of the machine running out of memory.
#include <QtGlobal>
#include <cstddef>

namespace vbs {

inline constexpr qsizetype kMaxTextLength = qsizetype{1} << 25;  // UTF-16 units (64 MB)
inline constexpr double kMaxArrayElements = double{1 << 24};

[[noreturn]] void RaiseOutOfMemory();

// Error 7 when a text of `length` units would pass the limit.
inline void CheckTextLength(qsizetype length) {
    if (length > kMaxTextLength) [[unlikely]]
        RaiseOutOfMemory();
}
// Error 7 when an array of `elements` elements would pass the limit.
inline void CheckArrayElements(double elements) {
    if (elements > kMaxArrayElements) [[unlikely]]
        RaiseOutOfMemory();
}

}  // namespace vbs
