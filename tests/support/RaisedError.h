#pragma once
// Runs a statement and returns the vb::Error it raised; an error numbered 0 when it raised none.
#include "runtime/VbError.h"

template <class Statement>
vb::Error RaisedError(Statement&& statement) {
    try {
        statement();
    } catch (const vb::Error& error) {
        return error;
    }
    return vb::Error(0);
}

template <class Statement>
int RaisedNumber(Statement&& statement) {
    return RaisedError(statement).Number();
}
