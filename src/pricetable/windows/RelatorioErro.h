#pragma once
// How the windows report an error that none of their handlers expects: a critical box with the
// error's description, number and source; an error raised without a source (a division by zero,
// a conversion) is named by the handler it left. The window stays usable.
#include <exception>

#include "runtime/VbError.h"

namespace windows {

void MostraErro(const vb::Error& error, const QString& handler);

// Runs a handler of a window, named "window.handler"; an error that leaves it is shown and goes no
// further.
template <class Handler>
void Protegido(const QString& origem, Handler&& handler) {
    try {
        handler();
    } catch (const vb::Error& error) {
        MostraErro(error, origem);
    } catch (const std::exception& error) {
        MostraErro(vb::Error(vb::ErrInternal, QString::fromUtf8(error.what())), origem);
    }
}

}  // namespace windows
