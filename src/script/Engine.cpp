#include "script/Engine.h"

#include "script/Parser.h"

#include <pthread.h>
#include <time.h>

namespace vbs {

namespace {

constexpr int kTicksPerClockCheck = 2000;
constexpr uintptr_t kMaxNativeStack = 4u << 20;

const QString& CompilationSource() {
    static const QString source = QStringLiteral("Microsoft VBScript compilation error");
    return source;
}

const QHash<QString, const BuiltinDef*>& BuiltinIndex() {
    static const QHash<QString, const BuiltinDef*> index = [] {
        QHash<QString, const BuiltinDef*> table;
        for (const BuiltinDef& def : BuiltinFunctions()) table.insert(QString::fromUtf8(def.name).toLower(), &def);
        return table;
    }();
    return index;
}

const QHash<QString, const ConstantDef*>& ConstantIndex() {
    static const QHash<QString, const ConstantDef*> index = [] {
        QHash<QString, const ConstantDef*> table;
        for (const ConstantDef& def : BuiltinConstants()) table.insert(QString::fromUtf8(def.name).toLower(), &def);
        return table;
    }();
    return index;
}

const EngineFunctionDef* FindEngineFunction(const QString& lowerName) {
    for (const EngineFunctionDef& def : EngineFunctions())
        if (lowerName == QLatin1String(def.name)) return &def;
    return nullptr;
}

// The lowest stack address this thread may reach, with room left for the host and the runtime.
uintptr_t ThreadStackFloor() {
    thread_local const uintptr_t floor = [] {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return uintptr_t{0};
        void* low = nullptr;
        size_t size = 0;
        pthread_attr_getstack(&attr, &low, &size);
        pthread_attr_destroy(&attr);
        return reinterpret_cast<uintptr_t>(low) + std::max<size_t>(size / 4, 256 * 1024);
    }();
    return floor;
}

// Milliseconds of the monotonic clock at its coarse resolution (a few ms), which costs next to
// nothing: the clock is read at every call of the face.
int64_t CoarseNowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

uintptr_t StackHere() {
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
}

// The error being handled, as a VBScript error.
vb::Error CurrentError() {
    try {
        throw;
    } catch (const vb::Error& error) {
        return error;
    } catch (const CompileError& error) {
        return vb::Error(error.number,
                         error.description.isEmpty() ? CompileErrorDescription(error.number) : error.description);
    } catch (const std::bad_alloc&) {
        return vb::Error(vb::ErrOutOfMemory);
    } catch (const std::exception& other) {
        return vb::Error(vb::ErrInternal, QString::fromUtf8(other.what()));
    } catch (...) {
        return vb::Error(vb::ErrInternal);
    }
}

vb::Variant ByValue(vb::Variant value) {
    if (value.IsArray() && value.AsArray() && value.AsArray().use_count() > 1)
        return vb::Variant(value.AsArray()->Clone());
    return value;
}

}  // namespace

// Brackets one call of the face: the outermost one starts the clock of the time-out.
class Engine::Activation {
public:
    explicit Activation(Engine& engine) : engine_(engine) {
        if (engine_.activeDepth_++ > 0) return;
        engine_.ticks_ = kTicksPerClockCheck;
        engine_.hasDeadline_ = engine_.timeoutMs >= 0;
        if (engine_.hasDeadline_) engine_.deadline_ = CoarseNowMs() + engine_.timeoutMs;
        const uintptr_t here = StackHere();
        engine_.stackFloor_ = std::max(ThreadStackFloor(), here > kMaxNativeStack ? here - kMaxNativeStack : 0);
    }
    ~Activation() { --engine_.activeDepth_; }
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

private:
    Engine& engine_;
};

Engine::Engine() : errObject_(MakeErrObject(err)), stack_(&ScriptStack::ForThread()) {}

Engine::~Engine() = default;

void Engine::Reset() {
    recentRuns_ = {};
    runNames_.clear();
    index_.clear();
    loadedIndex_.clear();
    loaded_.clear();
    entries_.clear();
    memberObjects_.clear();
    err.Clear();
    lastError_ = {};
}

// ---- global names ----

GlobalEntry& Engine::EntryFor(const QString& lowerName) {
    if (const auto it = index_.constFind(lowerName); it != index_.constEnd()) return **it;
    GlobalEntry& entry = entries_.emplace_back();
    entry.name = lowerName;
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
    } else if (lowerName == u"err") {
        entry.kind = GlobalEntry::Kind::Object;
        entry.isErr = true;
        entry.value = vb::Variant(errObject_);
    } else {
        BindHostMember(entry);
    }
    index_.insert(lowerName, &entry);
    return entry;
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
    // The host runs the same few name strings again and again: found by the address of their
    // characters, which the copies kept here hold alive.
    for (const RecentRun& recent : recentRuns_)
        if (recent.entry && name.constData() == recent.name.constData() && name.size() == recent.name.size())
            return recent.entry;
    GlobalEntry* entry = FindRunEntryByText(name);
    if (entry) {
        recentRuns_[nextRecentRun_] = {name, entry};
        nextRecentRun_ = (nextRecentRun_ + 1) % recentRuns_.size();
    }
    return entry;
}

GlobalEntry* Engine::FindRunEntryByText(const QString& name) {
    if (GlobalEntry* entry = runNames_.value(name)) return entry;
    GlobalEntry* entry = index_.value(name.toLower());
    if (entry) runNames_.insert(name, entry);
    return entry;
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
    for (const auto& proc : unit->procedures) loaded.procEntries.push_back(&EntryFor(proc->name.toLower()));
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
    ScriptStack::Block block(*stack_, unit.globalSlotCount);
    Frame frame{*this, block.refs, loaded.ext.data(), &unit, nullptr};
    ExecBlock(unit.globalCode, frame);
}

// ---- calls ----

vb::Variant Engine::CallProcedure(const GlobalEntry& entry, const ExprList& args, Frame& caller, const QString& name) {
    const Procedure& proc = *entry.proc;
    if (args.size() != proc.params.size()) RaiseNamed(vb::ErrWrongNumberOfArguments, name);
    ScriptStack::Block block(*stack_, proc.slotCount);
    for (size_t i = 0; i < args.size(); ++i) {
        if (proc.params[i].byRef) {
            if (vb::Variant* variable = args[i]->Ref(caller)) {
                block.refs[i] = variable;
                continue;
            }
        }
        block.values[i] = ByValue(args[i]->Eval(caller));
    }
    return Enter(entry, block);
}

vb::Variant Engine::Enter(const GlobalEntry& entry, ScriptStack::Block& block) {
    Tick();
    CheckNativeStack();
    const Procedure& proc = *entry.proc;
    Frame frame{*this, block.refs, entry.procUnit->ext.data(), proc.unit, &proc};
    ExecBlock(proc.body, frame);
    return proc.isFunction ? std::move(block.values[proc.resultSlot]) : vb::Variant();
}

vb::Variant Engine::CallBuiltin(const GlobalEntry& entry, const ExprList& args, Frame& caller, const QString& name) {
    const auto count = static_cast<int32_t>(args.size());
    if (count < entry.minArgs || count > entry.maxArgs) RaiseNamed(vb::ErrWrongNumberOfArguments, name);
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) block.values[i] = args[i]->Eval(caller);
    const auto size = static_cast<size_t>(count);
    if (entry.kind == GlobalEntry::Kind::Builtin)
        return entry.builtin->function(std::span<const vb::Variant>(block.values, size));
    return entry.engineFn(caller, std::span<vb::Variant>(block.values, size));
}

vb::Variant Engine::CallHostMember(const GlobalEntry& entry, const ExprList& args, Frame& caller) {
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) block.values[i] = args[i]->Eval(caller);
    return entry.hostObject->Invoke(entry.hostMemberId, std::span<vb::Variant>(block.values, static_cast<size_t>(count)));
}

void Engine::AssignHostMember(const GlobalEntry& entry, const ExprList& args, Frame& caller, const vb::Variant& value) {
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) block.values[i] = args[i]->Eval(caller);
    entry.hostObject->Assign(entry.hostMemberId, std::span<vb::Variant>(block.values, static_cast<size_t>(count)), value);
}

// Run's call: the arguments are the caller's own variables.
vb::Variant Engine::Invoke(const GlobalEntry& entry, std::span<vb::Variant> args, const QString& name) {
    if (entry.kind != GlobalEntry::Kind::Procedure) RaiseNamed(vb::ErrSubOrFunctionNotDefined, name);
    const Procedure& proc = *entry.proc;
    if (args.size() != proc.params.size()) RaiseNamed(vb::ErrWrongNumberOfArguments, name);
    ScriptStack::Block block(*stack_, proc.slotCount);
    for (size_t i = 0; i < args.size(); ++i) {
        if (proc.params[i].byRef) block.refs[i] = &args[i];
        else block.values[i] = ByValue(args[i]);
    }
    return Enter(entry, block);
}

// ---- limits and faults ----

void Engine::TickSlow() {
    ticks_ = kTicksPerClockCheck;
    if (hasDeadline_ && CoarseNowMs() >= deadline_)
        throw ScriptAbort{vb::Error(ErrScriptTimeout, QStringLiteral("Script execution timed out"), RuntimeSource())};
}

void Engine::CheckNativeStack() {
    if (StackHere() < stackFloor_) throw ScriptAbort{vb::Error(vb::ErrOutOfStackSpace)};
}

void Engine::StatementFault(Frame& frame, SourcePos pos) {
    vb::Error error = CurrentError();
    if (!frame.resumeNext) {
        NoteFault(frame.unit, pos);
        throw error;
    }
    err.number = error.Number();
    err.description = error.Description();
    err.source = error.Source().isEmpty() ? RuntimeSource() : error.Source();
    fault_.noted = false;
}

void Engine::NoteFault(const Unit* unit, SourcePos pos) {
    if (fault_.noted) return;
    fault_.noted = true;
    fault_.pos = pos;
    fault_.text = unit->LineText(pos.line);
}

void Engine::RecordCompileError(const CompileError& error, const QString& text) {
    lastError_.Number = error.number;
    lastError_.Description = error.description.isEmpty() ? CompileErrorDescription(error.number) : error.description;
    lastError_.Source = CompilationSource();
    lastError_.Line = error.pos.line;
    lastError_.Column = error.pos.column;
    lastError_.Text = SourceLine(text, error.pos.line);
}

void Engine::RecordRuntimeError(const vb::Error& error) {
    lastError_.Number = error.Number();
    lastError_.Description = error.Description();
    lastError_.Source = error.Source().isEmpty() ? RuntimeSource() : error.Source();
    if (fault_.noted) {
        lastError_.Line = fault_.pos.line;
        lastError_.Column = fault_.pos.column;
        lastError_.Text = fault_.text;
    }
}

// One operation of the face: its outcome goes to the error record, and a failure leaves as vb::Error.
template <class Operation>
auto Engine::Guarded(const QString& text, Operation&& operation) {
    if (activeDepth_ == 0 && fault_.noted) fault_ = {};
    if (lastError_.Number != 0 || !lastError_.Description.isEmpty()) lastError_ = {};
    Activation activation(*this);
    try {
        return operation();
    } catch (const CompileError& error) {
        RecordCompileError(error, text);
        throw vb::Error(lastError_.Number, lastError_.Description, lastError_.Source);
    } catch (const ScriptAbort& abort) {
        RecordRuntimeError(abort.error);
        throw abort.error;
    } catch (...) {
        const vb::Error error = CurrentError();
        RecordRuntimeError(error);
        throw error;
    }
}

// ---- the face ----

void Engine::AddCode(const QString& code) {
    Guarded(code, [&] {
        const LoadedUnit& loaded = Load(CompileCached(code, UnitKind::Code));
        Define(loaded);
        RunGlobalCode(loaded);
    });
}

void Engine::ExecuteStatement(const QString& statements) {
    Guarded(statements, [&] {
        const LoadedUnit& loaded = Load(CompileCached(statements, UnitKind::Statements));
        Define(loaded);
        RunGlobalCode(loaded);
    });
}

vb::Variant Engine::Run(const QString& name, std::span<vb::Variant> args) {
    return Guarded(QString(), [&] {
        GlobalEntry* entry = FindRunEntry(name);
        if (!entry) RaiseNamed(vb::ErrSubOrFunctionNotDefined, name);
        return Invoke(*entry, args, name);
    });
}

vb::Variant Engine::Eval(const QString& expression) {
    return Guarded(expression, [&] {
        const LoadedUnit& loaded = Load(CompileCached(expression, UnitKind::Expression));
        const Unit& unit = *loaded.unit;
        ScriptStack::Block block(*stack_, unit.globalSlotCount);
        Frame frame{*this, block.refs, loaded.ext.data(), &unit, nullptr};
        try {
            return unit.expression->Eval(frame);
        } catch (...) {
            NoteFault(&unit, unit.expression->pos);
            throw;
        }
    });
}

// ---- code compiled by scripts ----

void Engine::ExecuteGlobal(const QString& text) {
    const LoadedUnit& loaded = Load(CompileCached(text, UnitKind::Code));
    Define(loaded);
    RunGlobalCode(loaded);
}

vb::Variant Engine::EvalInScope(Frame& caller, const QString& text, UnitKind kind) {
    std::shared_ptr<const Unit> unit = caller.proc ? Compile(text, kind, caller.proc) : CompileCached(text, kind);
    // A text that defines procedures stays loaded, since they outlive this call.
    LoadedUnit transient;
    const LoadedUnit* loaded = &transient;
    if (!caller.proc || !unit->procedures.empty()) loaded = &Load(unit);
    else transient = Bind(unit);
    Define(*loaded);

    const int32_t shared = unit->parentSlotCount;
    ScriptStack::Block block(*stack_, unit->globalSlotCount - shared);
    std::vector<vb::Variant*> vars(static_cast<size_t>(unit->globalSlotCount));
    for (int32_t i = 0; i < shared; ++i) vars[i] = caller.vars[i];
    for (int32_t i = shared; i < unit->globalSlotCount; ++i) vars[i] = block.refs[i - shared];
    Frame frame{*this, vars.data(), loaded->ext.data(), unit.get(), caller.proc};
    if (kind == UnitKind::Expression) return unit->expression->Eval(frame);
    ExecBlock(unit->globalCode, frame);
    return {};
}

}  // namespace vbs
