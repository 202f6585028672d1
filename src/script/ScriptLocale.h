#pragma once
// The locale that a script chooses with SetLocale. The conversions and formats read the runtime's
// current locale; while the engine runs, the script's choice is installed there, and the
// program's own locale (the system's unless the program set another) comes back when it returns.
#include <QLocale>
#include <optional>

#include "runtime/Variant.h"

namespace vbs {

class ScriptLocale {
  public:
    // Around the engine's outermost call: install the script's locale, then put the program's back.
    void Enter() {
        if (chosen_) Install();
    }
    void Leave() {
        if (program_) Restore();
    }
    // Forgets the script's choice (the engine's Reset).
    void Reset() { chosen_.reset(); }

    // GetLocale: the identifier (LCID) of the locale in force.
    int32_t Lcid() const;
    // SetLocale: an LCID or a locale name ("pt-br"); 0, Empty or the system's default identifiers
    // go back to the program's locale. Returns the previous LCID; error 5 for a locale not known.
    int32_t Set(const vb::Variant& lcidOrName);

  private:
    void Install();
    void Restore();

    std::optional<QLocale> chosen_;
    std::optional<QLocale> program_;  // the program's locale while the script's is installed
};

}  // namespace vbs
