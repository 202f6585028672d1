// Fuzz target: a script compiled and run by the engine under a time-out. Whatever the text, the
// engine raises an error or finishes; it never crashes, hangs or overflows the native stack.
#include <cstddef>
#include <cstdint>

#include "runtime/VbError.h"
#include "script/ScriptControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vbs::ScriptControl script;
    script.Timeout(1000);
    try {
        script.AddCode(text);
    } catch (const vb::Error&) {
        // Compile and run-time errors are the engine's answer to a bad script.
    }
    return 0;
}
