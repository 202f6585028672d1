// The engine's call machinery, its limits (time-out, native stack) and its fault records.
#include <pthread.h>

#include "script/Engine.h"
#include "script/EngineSupport.h"
#include "script/Limits.h"

namespace vbs {

uintptr_t FindThreadStackFloor() {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return uintptr_t{0};
    void* low = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
    return reinterpret_cast<uintptr_t>(low) + std::max<size_t>(size / 4, 256 * 1024);
}

vb::Error CurrentError() {
    try {
        throw;
    } catch (const vb::Error& error) {
        return error;
    } catch (const CompileError& error) {
        return vb::Error(error.number, error.description.isEmpty() ? CompileErrorDescription(error.number)
                                                                   : error.description);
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

void LendArguments(const Procedure& proc, std::span<vb::Variant> args, ScriptStack::Block& block) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (proc.params[i].byRef)
            block.refs[i] = &args[i];
        else
            block.values[i] = ByValue(args[i]);
    }
}

const QString& CompilationSource() {
    static const QString source = QStringLiteral("Microsoft VBScript compilation error");
    return source;
}

// ---- calls ----

namespace {

// An argument other than a plain local variable into its parameter's slot: a variable passed ByRef
// is the parameter itself. Kept out of line, so that the usual call stays small.
[[gnu::noinline]] void BindOther(const Expr& arg, bool byRef, Frame& caller, ScriptStack::Block& block,
                                 size_t i) {
    vb::Variant& slot = block.values[i];
    // A literal or an operation is never a variable: it goes by value without asking.
    if (byRef && arg.shape != Shape::Literal && arg.shape != Shape::Binary) {
        vb::ArrayRef owner;
        if (vb::Variant* variable = arg.RefKeeping(caller, &owner)) {
            block.refs[i] = variable;
            if (owner) block.Lend(i, std::move(owner));
            return;
        }
    }
    EvalInto(arg, caller, slot);
    if (slot.IsArray()) slot = ByValue(std::move(slot));
}

// A plain number into a parameter's slot, which is still Empty: there is nothing to release first.
[[gnu::always_inline]] inline void PlaceNumber(vb::Variant& emptySlot, const PlainNumber& number) {
    ::new (static_cast<void*>(&emptySlot)) vb::Variant(FromPlain(number));
}

// One argument into its parameter's slot: a local variable ByRef is pointed at, a plain number
// copied, an operation evaluated into the slot; anything else goes to BindOther.
[[gnu::always_inline]] inline void BindArgument(const Expr& arg, bool byRef, Frame& caller,
                                                ScriptStack::Block& block, size_t i) {
    if (arg.shape == Shape::Local) {
        vb::Variant* variable = caller.vars[static_cast<const NameExpr&>(arg).slot];
        if (byRef) {
            block.refs[i] = variable;
            return;
        }
        PlainNumber number;
        if (ToPlain(*variable, number)) return PlaceNumber(block.values[i], number);
    } else if (arg.shape == Shape::Binary) {
        vb::Variant& slot = block.values[i];
        const PlainNumber number = static_cast<const BinaryExpr&>(arg).BinaryExpr::TryNumber(caller, slot);
        if (number.plain) return StorePlain(slot, number);
        if (slot.IsArray()) slot = ByValue(std::move(slot));
        return;
    }
    BindOther(arg, byRef, caller, block, i);
}

[[gnu::always_inline]] inline void BindAll(const Procedure& proc, const ExprList& args, Frame& caller,
                                           ScriptStack::Block& block) {
    for (size_t i = 0; i < args.size(); ++i) BindArgument(*args[i], proc.params[i].byRef, caller, block, i);
}

// The procedure's body in a frame over the block, once the time-out and the native stack allow it.
[[gnu::always_inline]] inline void RunFrame(Engine& engine, const Procedure& proc, const LoadedUnit& unit,
                                            ClassInstance* me, ScriptStack::Block& block) {
    engine.Tick();
    engine.CheckNativeStack();
    Frame frame{engine, block.refs, unit.ext.data(), proc.unit, &proc};
    frame.me = me;
    const Engine::RunningFrame running(engine, frame);
    RunBlock(proc.body, frame);
}

// A function's value that is no plain number, moved out of its slot; a Sub's Empty.
[[gnu::noinline]] void TakeResult(const Procedure& proc, ScriptStack::Block& block, vb::Variant& value) {
    value = proc.isFunction ? std::move(block.values[proc.resultSlot]) : vb::Variant();
}

// A name with arguments that is no procedure of the scripts: a built-in with a path for one plain
// number takes it, any other built-in is called straight away, anything else is left to
// NameExpr::TryNumber.
[[gnu::noinline]] PlainNumber CallOtherNumber(const NameExpr& call, const GlobalEntry& entry, Frame& caller,
                                              vb::Variant& value) {
    const bool builtin = entry.kind == GlobalEntry::Kind::Builtin;
    if (builtin && entry.builtin->number && call.args.size() == 1)
        return OneArgumentBuiltinNumber(*entry.builtin, *call.args[0], caller, value);
    if (!builtin && entry.kind != GlobalEntry::Kind::EngineFunction)
        return call.NameExpr::TryNumber(caller, value);
    value = caller.engine.CallBuiltin(entry, call.args, caller, call.name);
    PlainNumber number;
    return ToPlain(value, number) ? number : kNotPlain;
}

}  // namespace

vb::Variant Engine::CallProcedure(const GlobalEntry& entry, const ExprList& args, Frame& caller,
                                  const QString& name) {
    return CallProcedure(*entry.proc, *entry.procUnit, nullptr, args, caller, name);
}

vb::Variant Engine::CallProcedure(const Procedure& proc, const LoadedUnit& unit, ClassInstance* me,
                                  const ExprList& args, Frame& caller, const QString& name) {
    if (args.size() != proc.params.size()) RaiseNamed(vb::ErrWrongNumberOfArguments, name);
    ScriptStack::Block block(*stack_, proc.slotCount);
    BindAll(proc, args, caller, block);
    RunFrame(*this, proc, unit, me, block);
    return proc.isFunction ? std::move(block.values[proc.resultSlot]) : vb::Variant();
}

PlainNumber CallNumber(const NameExpr& call, Frame& caller, vb::Variant& value) {
    const GlobalEntry& entry = *caller.ext[call.ext];
    if (entry.kind != GlobalEntry::Kind::Procedure) return CallOtherNumber(call, entry, caller, value);
    const Procedure& proc = *entry.proc;
    if (call.args.size() != proc.params.size()) RaiseNamed(vb::ErrWrongNumberOfArguments, call.name);
    ScriptStack::Block block(caller.engine.Stack(), proc.slotCount);
    BindAll(proc, call.args, caller, block);
    RunFrame(caller.engine, proc, *entry.procUnit, nullptr, block);
    PlainNumber number;
    if (proc.isFunction && ToPlain(block.values[proc.resultSlot], number)) return number;
    TakeResult(proc, block, value);
    return kNotPlain;
}

void Engine::BindArguments(const Procedure& proc, const ExprList& args, Frame& caller,
                           ScriptStack::Block& block) {
    BindAll(proc, args, caller, block);
}

vb::Variant Engine::Enter(const Procedure& proc, const LoadedUnit& unit, ClassInstance* me,
                          ScriptStack::Block& block) {
    RunFrame(*this, proc, unit, me, block);
    return proc.isFunction ? std::move(block.values[proc.resultSlot]) : vb::Variant();
}

namespace {

// The size of a value that a built-in works through: a text's units, an array's elements.
// Read through the storage directly: this runs for every argument of every built-in.
[[gnu::always_inline]] inline int64_t WorkOf(const vb::Variant& value) {
    if (const auto* text = value.If<QString>()) return text->size();
    if (const auto* array = value.If<vb::ArrayRef>(); array && *array)
        return static_cast<int64_t>((*array)->Size());
    return 0;
}

}  // namespace

// A built-in's work on its texts and arrays counts towards the time-out, and the text it makes
// stays within the texts' limit.
vb::Variant Engine::CallBuiltin(const GlobalEntry& entry, const ExprList& args, Frame& caller,
                                const QString& name, bool asStatement) {
    const auto count = static_cast<int32_t>(args.size());
    if (count < entry.minArgs || count > entry.maxArgs) RaiseNamed(vb::ErrWrongNumberOfArguments, name);
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) EvalInto(*args[i], caller, block.values[i]);
    const auto size = static_cast<size_t>(count);
    if (entry.kind == GlobalEntry::Kind::EngineFunction)
        return entry.engineFn(caller, std::span<vb::Variant>(block.values, size));
    vb::Variant result = entry.builtin->function(std::span<const vb::Variant>(block.values, size));
    if (entry.builtin->givesNoValue && !asStatement) RaiseNamed(vb::ErrTypeMismatch, name);
    int64_t work = WorkOf(result);
    for (int32_t i = 0; i < count; ++i) work += WorkOf(block.values[i]);
    if (work >= kWorkPerTick) {
        if (result.IsString()) CheckTextLength(result.AsString().size());
        Charge(work);
    }
    return result;
}

vb::Variant Engine::CallHostMember(const GlobalEntry& entry, const ExprList& args, Frame& caller) {
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) EvalInto(*args[i], caller, block.values[i]);
    return entry.hostObject->Invoke(entry.hostMemberId,
                                    std::span<vb::Variant>(block.values, static_cast<size_t>(count)));
}

void Engine::AssignHostMember(const GlobalEntry& entry, const ExprList& args, Frame& caller,
                              const vb::Variant& value) {
    const auto count = static_cast<int32_t>(args.size());
    ScriptStack::Block block(*stack_, count);
    for (int32_t i = 0; i < count; ++i) EvalInto(*args[i], caller, block.values[i]);
    entry.hostObject->Assign(entry.hostMemberId,
                             std::span<vb::Variant>(block.values, static_cast<size_t>(count)), value);
}

// Run's call: the arguments are the caller's own variables.
vb::Variant Engine::Invoke(const GlobalEntry& entry, std::span<vb::Variant> args, const QString& name) {
    if (entry.kind != GlobalEntry::Kind::Procedure) RaiseNamed(vb::ErrSubOrFunctionNotDefined, name);
    const Procedure& proc = *entry.proc;
    if (args.size() != proc.params.size()) RaiseNamed(vb::ErrWrongNumberOfArguments, name);
    ScriptStack::Block block(*stack_, proc.slotCount);
    if (!args.empty()) LendArguments(proc, args, block);
    RunFrame(*this, proc, *entry.procUnit, nullptr, block);
    return proc.isFunction ? std::move(block.values[proc.resultSlot]) : vb::Variant();
}

// ---- limits and faults ----

void RaiseTimeout() {
    throw ScriptAbort{
        vb::Error(ErrScriptTimeout, QStringLiteral("Script execution timed out"), RuntimeSource())};
}

void Engine::TickSlow() {
    ticks_ = kTicksPerClockCheck;
    if (CoarseNowMs() >= deadline_) RaiseTimeout();
}

void Engine::StackExhausted() { throw ScriptAbort{vb::Error(vb::ErrOutOfStackSpace)}; }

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
    lastError_.Description =
        error.description.isEmpty() ? CompileErrorDescription(error.number) : error.description;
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

}  // namespace vbs
