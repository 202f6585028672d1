// Compiled texts by source text, so that a text added again and again is parsed once.
#include <array>

#include "script/Engine.h"
#include "script/Parser.h"
#include "script/RecentTexts.h"

namespace vbs {

namespace {

constexpr qsizetype kMaxCachedTexts = 4096;

struct KindCache {
    QHash<QString, std::shared_ptr<const Unit>> byText;
    RecentTexts<std::shared_ptr<const Unit>> recent;  // most look-ups: the host passes the same string
};

thread_local uint64_t compiledTexts = 0;

}  // namespace

uint64_t CompiledTextCount() { return compiledTexts; }

std::shared_ptr<const Unit> CompileCached(const QString& text, UnitKind kind) {
    thread_local std::array<KindCache, 3> caches;
    KindCache& cache = caches[static_cast<size_t>(kind)];
    if (const std::shared_ptr<const Unit>* recent = cache.recent.Find(text)) return *recent;
    std::shared_ptr<const Unit> unit = cache.byText.value(text);
    if (!unit) {
        unit = Compile(text, kind);
        ++compiledTexts;
        if (cache.byText.size() >= kMaxCachedTexts) cache.byText.clear();
        cache.byText.insert(text, unit);
    }
    cache.recent.Put(text, unit);
    return unit;
}

}  // namespace vbs
