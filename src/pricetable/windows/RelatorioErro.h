#pragma once
// How the windows report an error that none of their handlers expects: a critical box with the
// error's description, number and source. The window stays usable.
#include <exception>

#include "runtime/VbError.h"

namespace windows {

void MostraErro(const vb::Error& error);

// Runs a handler of a window; an error that leaves it is shown and goes no further.
template <class Handler>
void Protegido(Handler&& handler) {
    try {
        handler();
    } catch (const vb::Error& error) {
        MostraErro(error);
    } catch (const std::exception& error) {
        MostraErro(vb::Error(vb::ErrInternal, QString::fromUtf8(error.what())));
    }
}

}  // namespace windows
