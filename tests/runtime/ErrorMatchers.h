#pragma once
// Runs a statement and reports the vb::Error number it raised, 0 when it raised none.
#include "runtime/VbError.h"

template <class Statement>
int RaisedNumber(Statement&& statement) {
    try {
        statement();
    } catch (const vb::Error& error) {
        return error.Number();
    }
    return 0;
}
