#pragma once
// The same text, told at once when both share one copy: the size rows of a door write the very
// same shared texts, so comparing their addresses spares comparing their characters.
#include <QString>

#include "runtime/SameString.h"

inline bool MesmoTexto(const QString& a, const QString& b) { return vb::SameString(a, b) || a == b; }
