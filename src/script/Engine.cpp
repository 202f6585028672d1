// The engine's global names, the loading of compiled texts and the operations of the face.
#include "script/Engine.h"

#include <atomic>
#include <limits>
#include <utility>

#include "script/EngineSupport.h"
#include "script/NativeClasses.h"

namespace vbs {

namespace {

// The most native stack one call of the face may use, whatever the thread has. Under
// AddressSanitizer every frame is several times larger: the same scripts get the same room.
#if defined(__SANITIZE_ADDRESS__)
constexpr uintptr_t kMaxNativeStack = 16u << 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr uintptr_t kMaxNativeStack = 16u << 20;
#else
constexpr uintptr_t kMaxNativeStack = 4u << 20;
#endif
#else
constexpr uintptr_t kMaxNativeStack = 4u << 20;
#endif

// Past this many texts bound, Reset forgets them all rather than keeping their bindings.
constexpr size_t kMaxTextsKeptByReset = 256;

const QHash<QString, const BuiltinDef*>& BuiltinIndex() {
    static const QHash<QString, const BuiltinDef*> index = [] {
        QHash<QString, const BuiltinDef*> table;
        for (const BuiltinDef& def : BuiltinFunctions())
            table.insert(QString::fromUtf8(def.name).toLower(), &def);
        return table;
    }();
    return index;
}

const QHash<QString, const ConstantDef*>& ConstantIndex() {
    static const QHash<QString, const ConstantDef*> index = [] {
        QHash<QString, const ConstantDef*> table;
        for (const ConstantDef& def : BuiltinConstants())
            table.insert(QString::fromUtf8(def.name).toLower(), &def);
        return table;
    }();
    return index;
}

// A generation of texts no other engine has had.
uint64_t NewTextsGeneration() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

const EngineFunctionDef* FindEngineFunction(const QString& lowerName) {
    for (const EngineFunctionDef& def : EngineFunctions())
        if (lowerName == QLatin1String(def.name)) return &def;
    return nullptr;
}

}  // namespace

// Brackets one call of the face: the outermost one starts the clock of the time-out, which also
// covers the compiling done on this thread meanwhile.
class Engine::Activation {
  public:
    explicit Activation(Engine& engine) : engine_(engine) {
        if (engine_.activeDepth_++ > 0) return;
        // The value stack of the thread that makes the call, whichever thread made the engine.
        engine_.stack_ = &ScriptStack::ForThread();
        engine_.ticks_ = kTicksPerClockCheck;
        engine_.deadline_ =
            engine_.timeoutMs >= 0 ? CoarseNowMs() + engine_.timeoutMs : std::numeric_limits<int64_t>::max();
        engine_.outerDeadline_ = std::exchange(ThreadDeadlineMs(), engine_.deadline_);
        const uintptr_t here = StackHere();
        engine_.stackFloor_ =
            std::max(ThreadStackFloor(), here > kMaxNativeStack ? here - kMaxNativeStack : 0);
        engine_.locale.Enter();
    }
    ~Activation() {
        if (--engine_.activeDepth_ > 0) return;
        ThreadDeadlineMs() = engine_.outerDeadline_;
        engine_.locale.Leave();
    }
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

  private:
    Engine& engine_;
};

Engine::Engine()
    : textsGeneration_(NewTextsGeneration()),
      errObject_(MakeErrObject(err)),
      stack_(&ScriptStack::ForThread()) {}

Engine::~Engine() { ReleaseScripts(); }

// Releases the scripts' global variables, running the terminators of the instances they held.
void Engine::ReleaseScripts() {
    std::vector<vb::Variant> released;
    for (GlobalEntry& entry : entries_)
        if (entry.kind == GlobalEntry::Kind::Variable && !entry.value.IsEmpty())
            released.push_back(std::exchange(entry.value, vb::Variant()));
    released.clear();
    if (terminations_.empty()) return;
    Activation activation(*this);
    try {
        RunTerminations();
    } catch (...) {
        terminations_.clear();
    }
}

void Engine::Reset() {
    ReleaseForReset();
    restorePoint_.reset();
    memberObjects_.clear();
    if (loaded_.size() > kMaxTextsKeptByReset) {
        ForgetTexts();
    } else {
        // The host resets and adds the same texts again: they stay bound to their names, and the
        // names go back to what they mean before any script.
        for (GlobalEntry& entry : entries_) ResetEntry(entry);
    }
    ClearRunState();
}

bool Engine::SaveRestorePoint() {
    restorePoint_.reset();
    if (activeDepth_ > 0 || !onlyDefinitions_) return false;
    restorePoint_ = RestorePoint{{entries_.begin(), entries_.end()}, memberObjects_};
    return true;
}

// Reset, except that the names the restore point knew get back what they meant there; names
// first seen since go back to what they mean before any script, as Reset leaves them.
bool Engine::Restore() {
    if (!restorePoint_ || loaded_.size() > kMaxTextsKeptByReset) {
        Reset();
        return false;
    }
    ReleaseForReset();
    memberObjects_ = restorePoint_->memberObjects;
    const std::vector<GlobalEntry>& saved = restorePoint_->entries;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (i < saved.size())
            entries_[i] = saved[i];
        else
            ResetEntry(entries_[i]);
    }
    ClearRunState();
    return true;
}

// The start of Reset: the scripts' values go, and the instances made so far can no longer run.
void Engine::ReleaseForReset() {
    // The running code's names and texts would go away under it.
    if (activeDepth_ > 0) vb::Raise(vb::ErrInvalidProcedureCall);
    ReleaseScripts();
    life_ = std::make_shared<int>(0);
}

void Engine::ResetEntry(GlobalEntry& entry) {
    QString name = std::move(entry.name);
    entry = GlobalEntry();
    entry.name = std::move(name);
    Classify(entry);
}

void Engine::ClearRunState() {
    err.Clear();
    lastError_ = {};
    locale.Reset();
    onlyDefinitions_ = true;
}

void Engine::ForgetTexts() {
    textsGeneration_ = NewTextsGeneration();
    recentRuns_.Clear();
    for (RecentTexts<const LoadedUnit*>& texts : recentTexts_) texts.Clear();
    runNames_.clear();
    index_.clear();
    loadedIndex_.clear();
    loaded_.clear();
    entries_.clear();
}

// ---- global names ----

GlobalEntry& Engine::EntryFor(const QString& lowerName) {
    if (const auto it = index_.constFind(lowerName); it != index_.constEnd()) return **it;
    GlobalEntry& entry = entries_.emplace_back();
    entry.name = lowerName;
    Classify(entry);
    index_.insert(lowerName, &entry);
    return entry;
}

// What a name stands for before any script defines it.
void Engine::Classify(GlobalEntry& entry) {
    const QString& lowerName = entry.name;
    if (const BuiltinDef* builtin = BuiltinIndex().value(lowerName)) {
        entry.kind = GlobalEntry::Kind::Builtin;
        entry.builtin = builtin;
        entry.minArgs = builtin->minArgs;
        entry.maxArgs = builtin->maxArgs;
    } else if (const EngineFunctionDef* function = FindEngineFunction(lowerName)) {
        entry.kind = GlobalEntry::Kind::EngineFunction;
        entry.engineFn = function->function;
        entry.minArgs = function->minArgs;
        entry.maxArgs = function->maxArgs;
    } else if (const ConstantDef* constant = ConstantIndex().value(lowerName)) {
        entry.kind = GlobalEntry::Kind::Constant;
        entry.value = constant->value();
    } else if (const NativeClassDef* native = FindNativeClass(lowerName)) {
        entry.kind = GlobalEntry::Kind::NativeClass;
        entry.factory = native->factory;
    } else if (lowerName == u"err") {
        entry.kind = GlobalEntry::Kind::Object;
        entry.isErr = true;
        entry.value = vb::Variant(errObject_);
    } else {
        BindHostMember(entry);
    }
}

// A name no script defines may be a member of an object added with its members.
bool Engine::BindHostMember(GlobalEntry& entry) {
    for (const vb::ObjectRef& object : memberObjects_) {
        const int id = object->MemberId(entry.name);
        if (id < 0) continue;
        entry.kind = GlobalEntry::Kind::HostMember;
        entry.hostObject = object.get();
        entry.hostMemberId = id;
        return true;
    }
    return false;
}

GlobalEntry* Engine::FindRunEntry(const QString& name) {
    if (GlobalEntry* const* recent = recentRuns_.Find(name)) return *recent;
    GlobalEntry* entry = FindRunEntryByText(name);
    if (entry) recentRuns_.Put(name, entry);
    return entry;
}

GlobalEntry* Engine::FindRunEntryByText(const QString& name) {
    if (GlobalEntry* entry = runNames_.value(name)) return entry;
    GlobalEntry* entry = index_.value(name.toLower());
    if (entry) runNames_.insert(name, entry);
    return entry;
}

const GlobalEntry* Engine::ProcedureNamed(const QString& name) const {
    const GlobalEntry* entry = index_.value(name.toLower());
    return entry && entry->kind == GlobalEntry::Kind::Procedure ? entry : nullptr;
}

void Engine::AddObject(const QString& name, vb::ObjectRef object, bool addMembers) {
    if (name.isEmpty() || !object) vb::Raise(vb::ErrInvalidProcedureCall);
    GlobalEntry& entry = EntryFor(name.toLower());
    if (entry.kind == GlobalEntry::Kind::Object) vb::Raise(vb::ErrKeyAlreadyAssociated);
    entry.kind = GlobalEntry::Kind::Object;
    entry.value = vb::Variant(object);
    if (!addMembers) return;
    memberObjects_.push_back(std::move(object));
    for (GlobalEntry& other : entries_)
        if (other.kind == GlobalEntry::Kind::Unset) BindHostMember(other);
}

// ---- loading compiled texts ----

LoadedUnit Engine::Bind(const std::shared_ptr<const Unit>& unit) {
    LoadedUnit loaded;
    loaded.unit = unit;
    loaded.ext.reserve(unit->externals.size());
    for (const QString& name : unit->externals) loaded.ext.push_back(&EntryFor(name));
    for (const auto& proc : unit->procedures) loaded.procEntries.push_back(&EntryFor(proc->lowerName));
    for (const auto& def : unit->classes) loaded.classEntries.push_back(&EntryFor(def->name.toLower()));
    for (const auto& constant : unit->constants) loaded.constEntries.push_back(&EntryFor(constant.first));
    for (const QString& name : unit->variables) loaded.varEntries.push_back(&EntryFor(name));
    return loaded;
}

// A text added again is bound once per engine; adding it again only redefines its names.
const LoadedUnit& Engine::Load(const std::shared_ptr<const Unit>& unit) {
    if (LoadedUnit* known = loadedIndex_.value(unit.get())) return *known;
    LoadedUnit& loaded = loaded_.emplace_back(Bind(unit));
    loadedIndex_.insert(unit.get(), &loaded);
    return loaded;
}

// The host adds and evaluates the same strings again and again: those are found by the
// address of their characters, which the copies kept here hold alive.
const LoadedUnit& Engine::LoadText(const QString& text, UnitKind kind) {
    RecentTexts<const LoadedUnit*>& recent = recentTexts_[static_cast<size_t>(kind)];
    if (const LoadedUnit* const* known = recent.Find(text)) return **known;
    const LoadedUnit& loaded = Load(CompileCached(text, kind));
    recent.Put(text, &loaded);
    return loaded;
}

void Engine::Define(const LoadedUnit& loaded) {
    const Unit& unit = *loaded.unit;
    for (size_t i = 0; i < unit.procedures.size(); ++i) {
        GlobalEntry& entry = *loaded.procEntries[i];
        if (entry.kind == GlobalEntry::Kind::Procedure && entry.proc == unit.procedures[i].get()) continue;
        entry.kind = GlobalEntry::Kind::Procedure;
        entry.isErr = false;
        entry.proc = unit.procedures[i].get();
        entry.procUnit = &loaded;
        entry.value = vb::Variant();
    }
    for (size_t i = 0; i < unit.classes.size(); ++i) {
        GlobalEntry& entry = *loaded.classEntries[i];
        entry.kind = GlobalEntry::Kind::Class;
        entry.isErr = false;
        entry.classDef = unit.classes[i].get();
        entry.procUnit = &loaded;
        entry.value = vb::Variant();
    }
    for (size_t i = 0; i < unit.constants.size(); ++i) {
        loaded.constEntries[i]->kind = GlobalEntry::Kind::Constant;
        loaded.constEntries[i]->value = unit.constants[i].second;
    }
    for (GlobalEntry* entry : loaded.varEntries) {
        if (entry->kind == GlobalEntry::Kind::Variable) continue;
        entry->kind = GlobalEntry::Kind::Variable;
        entry->isErr = false;
        entry->value = vb::Variant();
    }
}

void Engine::RunGlobalCode(const LoadedUnit& loaded) {
    const Unit& unit = *loaded.unit;
    if (unit.globalCode.empty()) return;
    onlyDefinitions_ = false;
    ScriptStack::Block block(*stack_, unit.globalSlotCount);
    Frame frame{*this, block.refs, loaded.ext.data(), &unit, nullptr};
    const RunningFrame running(*this, frame);
    ExecBlock(unit.globalCode, frame);
}

// One operation of the face: its outcome goes to the error record, and a failure leaves as vb::Error.
template <class Operation>
auto Engine::Guarded(const QString& text, Operation&& operation) {
    ForgetLastOutcome();
    Activation activation(*this);
    try {
        // A call made from inside a running one (a host's callback) may be one level too many.
        if (activeDepth_ > 1) CheckNativeStack();
        return operation();
    } catch (const CompileError& error) {
        onlyDefinitions_ = false;
        RecordCompileError(error, text);
        throw vb::Error(lastError_.Number, lastError_.Description, lastError_.Source);
    } catch (const ScriptAbort& abort) {
        onlyDefinitions_ = false;
        RecordRuntimeError(abort.error);
        throw abort.error;
    } catch (...) {
        onlyDefinitions_ = false;
        const vb::Error error = CurrentError();
        RecordRuntimeError(error);
        throw error;
    }
}

void Engine::ClearLastOutcome() {
    if (activeDepth_ == 0 && fault_.noted) fault_ = {};
    if (lastError_.Number != 0 || !lastError_.Description.isEmpty()) lastError_ = {};
}

// What `known` holds for that very string and use, found by this engine since it last forgot its
// texts; else null.
template <class Found>
Found* Engine::KnownFor(const KnownText* known, KnownText::Use use, const QString& text) const {
    if (!known || known->generation_ != textsGeneration_ || known->use_ != use ||
        !vb::SameString(known->text_, text))
        return nullptr;
    return static_cast<Found*>(const_cast<void*>(known->found_));
}

void Engine::Remember(KnownText* known, KnownText::Use use, const QString& text, const void* found) const {
    if (!known) return;
    known->use_ = use;
    known->text_ = text;
    known->found_ = found;
    known->generation_ = textsGeneration_;
}

// Whether adding the text bound as `loaded` again would change nothing: it has no statements or
// constants, and its procedures, classes and variables are what their names mean now.
[[gnu::always_inline]] inline bool Engine::AddsNothing(const LoadedUnit* known) const {
    if (!known) return false;
    const LoadedUnit& loaded = *known;
    const Unit& unit = *loaded.unit;
    if (!unit.globalCode.empty() || !unit.constants.empty()) return false;
    for (size_t i = 0; i < unit.procedures.size(); ++i) {
        const GlobalEntry& entry = *loaded.procEntries[i];
        if (entry.kind != GlobalEntry::Kind::Procedure || entry.proc != unit.procedures[i].get())
            return false;
    }
    for (size_t i = 0; i < unit.classes.size(); ++i) {
        const GlobalEntry& entry = *loaded.classEntries[i];
        if (entry.kind != GlobalEntry::Kind::Class || entry.classDef != unit.classes[i].get() ||
            entry.procUnit != &loaded || !entry.value.IsEmpty())
            return false;
    }
    return std::all_of(loaded.varEntries.begin(), loaded.varEntries.end(),
                       [](const GlobalEntry* entry) { return entry->kind == GlobalEntry::Kind::Variable; });
}

// ---- the face ----

// The text as this engine bound it, when it did.
[[gnu::always_inline]] inline const LoadedUnit* Engine::BoundCode(const QString& code, KnownText* known) {
    if (const LoadedUnit* bound = KnownFor<const LoadedUnit>(known, KnownText::Use::Code, code)) return bound;
    const LoadedUnit* const* found = recentTexts_[static_cast<size_t>(UnitKind::Code)].Find(code);
    if (!found) return nullptr;
    Remember(known, KnownText::Use::Code, code, *found);
    return *found;
}

void Engine::AddCode(const QString& code, KnownText* known) {
    // The host adds a function's text again before each run of it: mostly nothing to do.
    if (activeDepth_ == 0 && terminations_.empty() && AddsNothing(BoundCode(code, known)))
        return ForgetLastOutcome();
    LoadCode(code, known);
}

void Engine::LoadCode(const QString& code, KnownText* known) {
    Guarded(code, [&] {
        const LoadedUnit& loaded = LoadText(code, UnitKind::Code);
        Remember(known, KnownText::Use::Code, code, &loaded);
        Define(loaded);
        RunGlobalCode(loaded);
        RunTerminations();
    });
}

void Engine::ExecuteStatement(const QString& statements) {
    Guarded(statements, [&] {
        const LoadedUnit& loaded = LoadText(statements, UnitKind::Statements);
        Define(loaded);
        RunGlobalCode(loaded);
        RunTerminations();
    });
}

vb::Variant Engine::Run(const QString& name, std::span<vb::Variant> args, KnownText* known) {
    return Guarded(QString(), [&] {
        onlyDefinitions_ = false;
        GlobalEntry* entry = KnownFor<GlobalEntry>(known, KnownText::Use::Run, name);
        if (!entry) {
            entry = FindRunEntry(name);
            if (!entry) RaiseNamed(vb::ErrSubOrFunctionNotDefined, name);
            Remember(known, KnownText::Use::Run, name, entry);
        }
        vb::Variant result = Invoke(*entry, args, name);
        if (HasPendingTerminations()) RunTerminations();
        return result;
    });
}

vb::Variant Engine::Eval(const QString& expression, KnownText* known) {
    return Guarded(expression, [&] {
        onlyDefinitions_ = false;
        const LoadedUnit* found = KnownFor<const LoadedUnit>(known, KnownText::Use::Expression, expression);
        if (!found) {
            found = &LoadText(expression, UnitKind::Expression);
            Remember(known, KnownText::Use::Expression, expression, found);
        }
        const LoadedUnit& loaded = *found;
        const Unit& unit = *loaded.unit;
        ScriptStack::Block block(*stack_, unit.globalSlotCount);
        Frame frame{*this, block.refs, loaded.ext.data(), &unit, nullptr};
        frame.strictNames = true;
        try {
            vb::Variant result = unit.expression->Eval(frame);
            if (HasPendingTerminations()) RunTerminations();
            return result;
        } catch (...) {
            NoteFault(&unit, unit.expressionStart);
            throw;
        }
    });
}

}  // namespace vbs
