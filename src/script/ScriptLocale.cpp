#include "script/ScriptLocale.h"

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace vbs {

namespace {

struct KnownLocale {
    int32_t lcid;
    const char* name;  // lower case, as Windows names it
    QLocale::Language language;
    QLocale::Territory territory;
};

constexpr KnownLocale kLocales[] = {
    {1033, "en-us", QLocale::English, QLocale::UnitedStates},
    {2057, "en-gb", QLocale::English, QLocale::UnitedKingdom},
    {2070, "pt-pt", QLocale::Portuguese, QLocale::Portugal},
    {1046, "pt-br", QLocale::Portuguese, QLocale::Brazil},
    {3082, "es-es", QLocale::Spanish, QLocale::Spain},
    {1036, "fr-fr", QLocale::French, QLocale::France},
    {1031, "de-de", QLocale::German, QLocale::Germany},
    {1040, "it-it", QLocale::Italian, QLocale::Italy},
};

// Windows' identifiers of the user's and the system's default locale.
constexpr int32_t kUserDefault = 0x400;
constexpr int32_t kSystemDefault = 0x800;

const KnownLocale* FindByLcid(int32_t lcid) {
    for (const KnownLocale& known : kLocales)
        if (known.lcid == lcid) return &known;
    return nullptr;
}

const KnownLocale* FindByName(const QString& name) {
    const QString folded = name.trimmed().toLower().replace(u'_', u'-');
    for (const KnownLocale& known : kLocales)
        if (folded == QLatin1String(known.name)) return &known;
    return nullptr;
}

// The requested locale; nothing for the program's own.
std::optional<QLocale> Requested(const vb::Variant& lcidOrName) {
    if (lcidOrName.IsEmpty()) return std::nullopt;
    if (lcidOrName.IsNull()) vb::Raise(vb::ErrInvalidUseOfNull);
    const KnownLocale* known = nullptr;
    if (lcidOrName.IsString() && !vb::IsNumeric(lcidOrName)) {
        known = FindByName(lcidOrName.AsString());
    } else {
        const int32_t lcid = vb::CLng(lcidOrName);
        if (lcid == 0 || lcid == kUserDefault || lcid == kSystemDefault) return std::nullopt;
        known = FindByLcid(lcid);
    }
    if (!known) vb::Raise(vb::ErrInvalidProcedureCall);
    return QLocale(known->language, known->territory);
}

}  // namespace

void ScriptLocale::Install() {
    program_ = vb::CurrentLocale();
    vb::SetCurrentLocale(*chosen_);
}

void ScriptLocale::Restore() {
    vb::SetCurrentLocale(*program_);
    program_.reset();
}

// The C locale (no locale configured) writes numbers and dates as the United States do; another
// locale without a known identifier is the user's default.
int32_t ScriptLocale::Lcid() const {
    const QLocale& current = vb::CurrentLocale();
    if (current.language() == QLocale::C) return 1033;
    for (const KnownLocale& known : kLocales)
        if (current.language() == known.language && current.territory() == known.territory) return known.lcid;
    return kUserDefault;
}

int32_t ScriptLocale::Set(const vb::Variant& lcidOrName) {
    const int32_t previous = Lcid();
    const std::optional<QLocale> requested = Requested(lcidOrName);
    if (!program_) program_ = vb::CurrentLocale();
    chosen_ = requested;
    vb::SetCurrentLocale(requested ? *requested : *program_);
    return previous;
}

}  // namespace vbs
