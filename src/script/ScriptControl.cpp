#include "script/ScriptControl.h"

#include "script/Engine.h"

namespace vbs {

namespace {

// The host takes a text's whole units: an odd byte stays inside the engine.
void KeepWholeUnits(vb::Variant& value) {
    if (value.HasOddByte()) [[unlikely]]
        value = vb::Variant(value.AsString());
}

}  // namespace

ScriptControl::ScriptControl() : engine_(std::make_unique<Engine>()) {}

ScriptControl::~ScriptControl() = default;

QString ScriptControl::Language() const { return QStringLiteral("VBScript"); }

void ScriptControl::Language(const QString& name) {
    if (name.compare(u"VBScript", Qt::CaseInsensitive) != 0) vb::Raise(vb::ErrInvalidProcedureCall);
}

int32_t ScriptControl::Timeout() const { return engine_->timeoutMs; }

void ScriptControl::Timeout(int32_t milliseconds) {
    engine_->timeoutMs = milliseconds < 0 ? -1 : milliseconds;
}

void ScriptControl::Reset() { engine_->Reset(); }

bool ScriptControl::SaveRestorePoint() { return engine_->SaveRestorePoint(); }

bool ScriptControl::Restore() { return engine_->Restore(); }

void ScriptControl::AddObject(const QString& name, vb::ObjectRef object, bool addMembers) {
    engine_->AddObject(name, std::move(object), addMembers);
}

void ScriptControl::AddCode(const QString& code, KnownText* known) { engine_->AddCode(code, known); }

vb::Variant ScriptControl::Run(const QString& procedureName, std::span<vb::Variant> args, KnownText* known) {
    vb::Variant result = engine_->Run(procedureName, args, known);
    KeepWholeUnits(result);
    for (vb::Variant& arg : args) KeepWholeUnits(arg);  // written back by reference
    return result;
}

vb::Variant ScriptControl::Eval(const QString& expression, KnownText* known) {
    vb::Variant result = engine_->Eval(expression, known);
    KeepWholeUnits(result);
    return result;
}

void ScriptControl::ExecuteStatement(const QString& statements) { engine_->ExecuteStatement(statements); }

const ScriptError& ScriptControl::Error() const { return engine_->LastError(); }

int32_t ScriptControl::RunningLine() const { return engine_->RunningLine(); }

QString CaretLine(const QString& text, int32_t column) {
    QString line;
    for (int32_t i = 0; i < column; ++i) line += i < text.size() && text[i] == u'\t' ? u'\t' : u' ';
    return line + u'^';
}

}  // namespace vbs
