#pragma once
// The engine behind ScriptControl: the global names, the texts loaded, the call machinery, the
// Err object's state, the time-out and the record of the last error.
#include <QHash>
#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <typeinfo>
#include <utility>

#include "runtime/Object.h"
#include "runtime/VbError.h"
#include "script/Builtins.h"
#include "script/CompileError.h"
#include "script/PlainNumber.h"
#include "script/RecentTexts.h"
#include "script/ScriptControl.h"
#include "script/ScriptLocale.h"
#include "script/ScriptStack.h"
#include "script/Unit.h"

namespace vbs {

class Engine;
class ClassInstance;
struct LoadedUnit;
struct Frame;

// A built-in that needs the engine itself (Eval, Execute, ExecuteGlobal).
using EngineFunction = vb::Variant (*)(Frame& caller, std::span<vb::Variant> args);

// A name of the global scope and what it stands for now. Entries never move, so compiled texts
// keep pointers to them; a later definition of the name changes the entry in place.
struct GlobalEntry {
    enum class Kind : uint8_t {
        Unset,
        Variable,
        Constant,
        Object,
        HostMember,
        Procedure,
        Builtin,
        EngineFunction,
        Class,       // a class of the scripts
        NativeClass  // a class the engine provides (RegExp)
    };
    Kind kind = Kind::Unset;
    bool isErr = false;  // the Err object: its value is Err.Number where a value is wanted
    QString name;        // lower case
    vb::Variant value;
    const Procedure* proc = nullptr;
    const ClassDef* classDef = nullptr;
    const LoadedUnit* procUnit = nullptr;  // Procedure and Class: the text that defined it
    vb::ObjectRef (*factory)() = nullptr;  // NativeClass
    const BuiltinDef* builtin = nullptr;
    EngineFunction engineFn = nullptr;
    vb::Object* hostObject = nullptr;  // HostMember: a member of an object added with its members
    int hostMemberId = -1;
    int minArgs = 0;
    int maxArgs = 0;
};

// A compiled text bound to one engine's entries.
struct LoadedUnit {
    std::shared_ptr<const Unit> unit;
    std::vector<GlobalEntry*> ext;
    std::vector<GlobalEntry*> procEntries;
    std::vector<GlobalEntry*> classEntries;
    std::vector<GlobalEntry*> constEntries;
    std::vector<GlobalEntry*> varEntries;
};

// The running state of one procedure or global code.
struct Frame {
    Engine& engine;
    vb::Variant** vars;
    GlobalEntry* const* ext;
    const Unit* unit;
    const Procedure* proc;  // null in global code
    bool resumeNext = false;
    // The host's Eval: a name that nothing declared or registered is an error, not an Empty variable.
    bool strictNames = false;
    ScratchVariant scratch{};         // an assignment's value on its way to the variable
    ClassInstance* me = nullptr;      // a method's instance
    const Stmt* statement = nullptr;  // the statement running now
};

// An instance whose last reference went while its class has a Class_Terminate: its fields wait
// here for the terminator, which runs between two statements.
struct PendingTermination {
    const ClassDef* def = nullptr;
    const LoadedUnit* unit = nullptr;
    std::vector<vb::Variant> fields;
};

// The state of VBScript's Err object.
struct ErrState {
    int32_t number = 0;
    QString description;
    QString source;
    void Clear() { number = 0, description.clear(), source.clear(); }
};

inline const QString& RuntimeSource() {
    static const QString source = QStringLiteral("Microsoft VBScript runtime error");
    return source;
}

// The number and description of an error that names the thing it concerns: "Type mismatch: 'Foo'".
[[noreturn]] void RaiseNamed(int32_t number, const QString& name);

constexpr int32_t ErrScriptTimeout = 6000;
// Text units or array elements of a built-in's work that count as one step of the time-out.
constexpr int64_t kWorkPerTick = 64;

// The usual member site, a registered object's member read by its name: no call when the object
// lends the member's Double and is the one last seen here (ResolveMember caches it).
inline const double* MemberExpr::LentNumber(Frame& frame) const {
    if (!cachedNumber) return nullptr;
    const GlobalEntry& entry = *frame.ext[static_cast<const NameExpr&>(*object).ext];
    if (entry.kind != GlobalEntry::Kind::Object && entry.kind != GlobalEntry::Kind::Variable) return nullptr;
    const vb::ObjectRef* reference = entry.value.If<vb::ObjectRef>();
    if (!reference || reference->get() != cachedObject) return nullptr;
    const vb::Object& held = **reference;
    if (&typeid(held) != cachedType) return nullptr;
    return cachedNumber;
}

// A global name with arguments where a number is wanted: a procedure of the scripts is called and
// its value read from its slot, as a plain number when it is one (else moved to `value`); any
// other name goes to NameExpr::TryNumber.
PlainNumber CallNumber(const NameExpr& call, Frame& caller, vb::Variant& value);

// An element of a local array (Shape::Element) where a number is wanted.
PlainNumber ElementNumber(const NameExpr& element, Frame& frame, vb::Variant& value);

// Expr::TryNumber without a virtual call for the commonest operands.
[[gnu::always_inline]] inline PlainNumber NumberOf(const Expr& e, Frame& frame, vb::Variant& value) {
    PlainNumber number;
    switch (e.shape) {
        case Shape::Literal:
            if (ToPlain(static_cast<const LiteralExpr&>(e).value, number)) return number;
            break;
        case Shape::Local:
            if (ToPlain(*frame.vars[static_cast<const NameExpr&>(e).slot], number)) return number;
            break;
        case Shape::Binary: {
            const auto& binary = static_cast<const BinaryExpr&>(e);
            return binary.number(binary, frame, value);
        }
        case Shape::Member:
            if (const double* lent = static_cast<const MemberExpr&>(e).LentNumber(frame))
                return {*lent, vb::VarType::Double};
            return static_cast<const MemberExpr&>(e).MemberExpr::TryNumber(frame, value);
        default:
            break;
    }
    // Kept out of the switch, which stays a few comparisons rather than a jump table.
    if (e.shape == Shape::Call) return CallNumber(static_cast<const NameExpr&>(e), frame, value);
    if (e.shape == Shape::Element) return ElementNumber(static_cast<const NameExpr&>(e), frame, value);
    return e.TryNumber(frame, value);
}

// A built-in of one argument that has a plain-number path, such as Int(x), given a value that is
// no plain number or that the path leaves to the general function.
PlainNumber OneArgumentBuiltinOfValue(const BuiltinDef& builtin, const PlainNumber& argument,
                                      vb::Variant& value);

// Such a built-in where a number is wanted: computed without building its argument.
[[gnu::always_inline]] inline PlainNumber OneArgumentBuiltinNumber(const BuiltinDef& builtin, const Expr& arg,
                                                                   Frame& frame, vb::Variant& value) {
    const PlainNumber argument = NumberOf(arg, frame, value);
    PlainNumber result;
    if (argument.plain && builtin.number(argument, result)) return result;
    return OneArgumentBuiltinOfValue(builtin, argument, value);
}

// Evaluates an argument into an Empty slot of a ScriptStack block, plain numbers without a copy.
[[gnu::always_inline]] inline void EvalInto(const Expr& arg, Frame& frame, vb::Variant& slot) {
    const PlainNumber number = NumberOf(arg, frame, slot);
    if (number.plain) StorePlain(slot, number);
}

// The usual index or bound, a local variable holding an Integer or a Long: read without any
// effect, so that a fast path can leave the general one to read it again. False for anything else.
inline bool WholeLocal(const Expr& e, Frame& frame, int32_t& out) {
    if (e.shape != Shape::Local) return false;
    const vb::Variant& value = *frame.vars[static_cast<const NameExpr&>(e).slot];
    if (const int32_t* whole = value.If<int32_t>()) return out = *whole, true;
    if (const int16_t* whole = value.If<int16_t>()) return out = *whole, true;
    return false;
}

// LongOf for what is no Integer or Long: a Double rounded, any other value converted by CLng.
int32_t LongOfOther(const PlainNumber& number, const vb::Variant& value);

// LongOf for anything but a local Integer or Long.
[[gnu::always_inline]] inline int32_t LongOfEvaluated(const Expr& e, Frame& frame) {
    ScratchVariant value;
    const PlainNumber number = NumberOf(e, frame, value.Get());
    if (number.plain && (number.kind == vb::VarType::Long || number.kind == vb::VarType::Integer))
        return static_cast<int32_t>(number.value);
    return LongOfOther(number, value.Get());
}

// The value of an index or a bound as a Long (CLng), a plain number without building a Variant.
[[gnu::always_inline]] inline int32_t LongOf(const Expr& e, Frame& frame) {
    int32_t whole;
    return WholeLocal(e, frame, whole) ? whole : LongOfEvaluated(e, frame);
}

// The element at the index when `holder` is a one-dimensional array that has it; else null
// (ElementAtIndex then raises the error).
inline vb::Variant* ElementInBounds(vb::Variant& holder, int32_t index) {
    if (!holder.IsArray()) return nullptr;
    vb::Array* array = holder.AsArray().get();
    if (!array || array->Dimensions() != 1) return nullptr;
    const vb::Array::Bound& bound = array->Bounds().front();
    if (index < bound.lower || index > bound.upper) return nullptr;
    return &array->Elements()[static_cast<size_t>(index - bound.lower)];
}

// The element of the array in `holder` at one index; error 13 for no array, 9 for a wrong index.
vb::Variant& ElementAtIndex(vb::Variant& holder, int32_t index);

// The element of the array in `holder` that the indices select; error 9 for a wrong count or an
// index out of bounds. The indices are evaluated first, since evaluating them may change the
// variable; `owner`, when given, receives the array so that the element outlives such changes.
vb::Variant& ArrayElement(vb::Variant& holder, const ExprList& args, Frame& frame,
                          vb::ArrayRef* owner = nullptr);

// Runs a block's statements in order; a fault goes through Engine::StatementFault (RunBlock, out of line).
Flow ExecBlock(const Block& block, Frame& frame);

// The engine's own built-ins, in one registration table.
struct EngineFunctionDef {
    const char* name;
    int minArgs;
    int maxArgs;
    EngineFunction function;
};
std::span<const EngineFunctionDef> EngineFunctions();

vb::ObjectRef MakeErrObject(ErrState& state);

// A compiled text for a source text, compiled once per thread and then shared by every engine.
std::shared_ptr<const Unit> CompileCached(const QString& text, UnitKind kind);
// How many texts CompileCached has compiled on this thread (its misses).
uint64_t CompiledTextCount();

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // the face
    int32_t timeoutMs = 10000;  // -1: none
    void Reset();
    bool SaveRestorePoint();
    bool Restore();
    void AddObject(const QString& name, vb::ObjectRef object, bool addMembers);
    // With `known`, what was found for the same string before is taken as is, and what is found is kept
    // there.
    void AddCode(const QString& code, KnownText* known = nullptr);
    vb::Variant Run(const QString& name, std::span<vb::Variant> args, KnownText* known = nullptr);
    vb::Variant Eval(const QString& expression, KnownText* known = nullptr);
    void ExecuteStatement(const QString& statements);
    const ScriptError& LastError() const { return lastError_; }

    // The line of the statement running now in the innermost frame, for a host object that a
    // script calls; 0 outside any statement.
    int32_t RunningLine() const {
        return running_ && running_->statement ? running_->statement->pos.line : 0;
    }

    // Makes a frame the running one for its scope.
    class RunningFrame {
      public:
        RunningFrame(Engine& engine, Frame& frame)
            : engine_(engine), outer_(std::exchange(engine.running_, &frame)) {}
        ~RunningFrame() { engine_.running_ = outer_; }
        RunningFrame(const RunningFrame&) = delete;
        RunningFrame& operator=(const RunningFrame&) = delete;

      private:
        Engine& engine_;
        Frame* outer_;
    };

    // used by the compiled nodes
    ErrState err;
    ScriptLocale locale;  // SetLocale's choice, in force while the engine runs
    ScriptStack& Stack() { return *stack_; }
    void Tick() {
        if (--ticks_ <= 0) TickSlow();
    }
    // Work measured in text units or array elements (a built-in's, a long concatenation's),
    // counted towards the time-out as the steps it is worth.
    void Charge(int64_t work) {
        ticks_ -= static_cast<int>(std::min<int64_t>(work / kWorkPerTick, INT32_MAX / 2));
        if (ticks_ <= 0) TickSlow();
    }
    // Error 28 once the native stack nears its end: deep recursion, long operator chains, Eval in Eval.
    void CheckNativeStack() const {
        if (reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < stackFloor_) StackExhausted();
    }
    vb::Variant CallProcedure(const GlobalEntry& entry, const ExprList& args, Frame& caller,
                              const QString& name);
    vb::Variant CallProcedure(const Procedure& proc, const LoadedUnit& unit, ClassInstance* me,
                              const ExprList& args, Frame& caller, const QString& name);
    // Run's call, and a call through GetRef: the arguments are the caller's own variables.
    vb::Variant Invoke(const GlobalEntry& entry, std::span<vb::Variant> args, const QString& name);

    // classes (EngineClasses.cpp)
    vb::ObjectRef NewInstance(const GlobalEntry& entry, const QString& name);
    vb::Variant CallMember(ClassInstance& me, int32_t member, const ExprList& args, Frame& caller,
                           const QString& name);
    void AssignMember(ClassInstance& me, int32_t member, const ExprList& args, Frame& caller,
                      vb::Variant&& value, bool isSet, const QString& name);
    vb::Variant InvokeMember(ClassInstance& me, int32_t member, std::span<vb::Variant> args);
    void AssignMemberValues(ClassInstance& me, int32_t member, std::span<vb::Variant> args,
                            const vb::Variant& value);
    // obj(args) on an object: its default member.
    vb::Variant CallDefault(const vb::Variant& object, const ExprList& args, Frame& caller,
                            const QString& name);
    // obj(args) = value: the default member assigned.
    void AssignDefault(const vb::Variant& object, const ExprList& args, Frame& caller, vb::Variant&& value,
                       const QString& name);
    void QueueTermination(PendingTermination&& pending) { terminations_.push_back(std::move(pending)); }
    bool HasPendingTerminations() const { return !terminations_.empty(); }
    void RunTerminations();
    // The global entry of a procedure of the scripts by its name; null when there is none.
    const GlobalEntry* ProcedureNamed(const QString& name) const;
    // Expires when the engine is reset or destroyed: instances made before can no longer run.
    std::weak_ptr<void> Life() const { return life_; }
    // asStatement: the call stands as a statement, so a built-in that gives no value may be called.
    vb::Variant CallBuiltin(const GlobalEntry& entry, const ExprList& args, Frame& caller,
                            const QString& name, bool asStatement = false);
    vb::Variant CallHostMember(const GlobalEntry& entry, const ExprList& args, Frame& caller);
    void AssignHostMember(const GlobalEntry& entry, const ExprList& args, Frame& caller,
                          const vb::Variant& value);
    // A fault in a statement: trapped into Err under On Error Resume Next, else noted and raised again.
    void StatementFault(Frame& frame, SourcePos pos);
    // A fault no handler traps (time-out, stack) passing a statement: the innermost one is its place.
    void NoteAbort(Frame& frame, SourcePos pos) { NoteFault(frame.unit, pos); }
    // Code compiled at run time inside scripts: Eval and Execute see the caller's scope.
    vb::Variant EvalInScope(Frame& caller, const QString& text, UnitKind kind);
    void ExecuteGlobal(const QString& text);

  private:
    class Activation;
    GlobalEntry& EntryFor(const QString& lowerName);
    void Classify(GlobalEntry& entry);
    void ReleaseForReset();
    void ResetEntry(GlobalEntry& entry);
    void ClearRunState();
    void ForgetTexts();
    bool BindHostMember(GlobalEntry& entry);
    GlobalEntry* FindRunEntry(const QString& name);
    GlobalEntry* FindRunEntryByText(const QString& name);
    LoadedUnit Bind(const std::shared_ptr<const Unit>& unit);
    const LoadedUnit& Load(const std::shared_ptr<const Unit>& unit);
    const LoadedUnit& LoadText(const QString& text, UnitKind kind);
    void Define(const LoadedUnit& loaded);
    void RunGlobalCode(const LoadedUnit& loaded);
    vb::Variant Enter(const Procedure& proc, const LoadedUnit& unit, ClassInstance* me,
                      ScriptStack::Block& block);
    void BindArguments(const Procedure& proc, const ExprList& args, Frame& caller, ScriptStack::Block& block);
    void ReleaseScripts();
    void TickSlow();
    [[noreturn]] static void StackExhausted();
    void NoteFault(const Unit* unit, SourcePos pos);
    void RecordCompileError(const CompileError& error, const QString& text);
    void RecordRuntimeError(const vb::Error& error);
    void ForgetLastOutcome() {
        if ((activeDepth_ == 0 && fault_.noted) || lastError_.Number != 0 ||
            !lastError_.Description.isEmpty()) [[unlikely]]
            ClearLastOutcome();
    }
    void ClearLastOutcome();
    bool AddsNothing(const LoadedUnit* loaded) const;
    const LoadedUnit* BoundCode(const QString& code, KnownText* known);
    // AddCode's work when the text adds something: compiled, defined, its global code run.
    [[gnu::noinline]] void LoadCode(const QString& code, KnownText* known);
    template <class Found>
    Found* KnownFor(const KnownText* known, KnownText::Use use, const QString& text) const;
    void Remember(KnownText* known, KnownText::Use use, const QString& text, const void* found) const;
    template <class Operation>
    auto Guarded(const QString& text, Operation&& operation);

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    Frame* running_ = nullptr;
    std::deque<PendingTermination> terminations_;
    std::deque<GlobalEntry> entries_;
    QHash<QString, GlobalEntry*> index_;
    QHash<QString, GlobalEntry*> runNames_;  // names as given to Run
    // Names given to Run and texts added or evaluated lately, by the address of their characters.
    RecentTexts<GlobalEntry*> recentRuns_;
    std::array<RecentTexts<const LoadedUnit*>, 3> recentTexts_;  // by UnitKind
    QHash<const Unit*, LoadedUnit*> loadedIndex_;
    std::deque<LoadedUnit> loaded_;
    // Changes, unique among all engines, whenever the entries and the texts bound go.
    uint64_t textsGeneration_;
    vb::ObjectRef errObject_;
    std::vector<vb::ObjectRef> memberObjects_;  // objects whose members are global names
    // Whether everything since Reset only registered objects and defined names: no code ran and
    // nothing failed, so that state can be saved and returned to exactly.
    bool onlyDefinitions_ = true;
    struct RestorePoint {
        std::vector<GlobalEntry> entries;  // the first entries, as they stood
        std::vector<vb::ObjectRef> memberObjects;
    };
    std::optional<RestorePoint> restorePoint_;
    ScriptStack* stack_;
    ScriptError lastError_;
    struct FaultPlace {
        bool noted = false;
        SourcePos pos;
        QString text;
    } fault_;
    int activeDepth_ = 0;
    int ticks_ = 0;
    int64_t deadline_ = 0;       // coarse monotonic milliseconds, from the start of the outermost call
    int64_t outerDeadline_ = 0;  // the thread's deadline before this engine's call began
    uintptr_t stackFloor_ = 0;
};

// Runs a block's statements in order; a fault goes through Engine::StatementFault. Inlined where a
// procedure's body runs, so that a call enters its statements directly.
[[gnu::always_inline]] inline Flow RunBlock(const Block& block, Frame& frame) {
    for (const StmtPtr& stmt : block) {
        Flow flow;
        frame.statement = stmt.get();
        try {
            flow = stmt->routine(*stmt, frame);
        } catch (const ScriptAbort&) {
            frame.engine.NoteAbort(frame, stmt->pos);
            throw;
        } catch (...) {
            frame.engine.StatementFault(frame, stmt->pos);
            continue;
        }
        if (frame.engine.HasPendingTerminations()) [[unlikely]]
            frame.engine.RunTerminations();
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

}  // namespace vbs
