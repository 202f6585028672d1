// Compiled texts by source text, so that a text added again and again is parsed once.
#include <array>
#include <functional>

#include "script/Engine.h"
#include "script/Parser.h"

namespace vbs {

namespace {

constexpr qsizetype kMaxCachedTexts = 4096;
constexpr size_t kRecentSlots = 64;

struct KindCache {
    QHash<QString, std::shared_ptr<const Unit>> byText;
    // Texts seen lately, found by the address of their characters: the host passes the same
    // string again and again, so most look-ups are a pointer comparison. The copy kept here holds
    // the characters alive, so an equal address means an equal text.
    struct Recent {
        QString text;
        std::shared_ptr<const Unit> unit;
    };
    std::array<Recent, kRecentSlots> recent;
};

thread_local uint64_t compiledTexts = 0;

}  // namespace

uint64_t CompiledTextCount() { return compiledTexts; }

std::shared_ptr<const Unit> CompileCached(const QString& text, UnitKind kind) {
    thread_local std::array<KindCache, 3> caches;
    KindCache& cache = caches[static_cast<size_t>(kind)];
    const auto address = reinterpret_cast<uintptr_t>(text.constData());
    KindCache::Recent& recent = cache.recent[(address >> 4) % kRecentSlots];
    if (recent.unit && recent.text.constData() == text.constData() && recent.text.size() == text.size())
        return recent.unit;
    std::shared_ptr<const Unit> unit = cache.byText.value(text);
    if (!unit) {
        unit = Compile(text, kind);
        ++compiledTexts;
        if (cache.byText.size() >= kMaxCachedTexts) cache.byText.clear();
        cache.byText.insert(text, unit);
    }
    recent = {text, unit};
    return unit;
}

}  // namespace vbs
