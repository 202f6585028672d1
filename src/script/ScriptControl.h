#pragma once
// The VBScript engine's face, in place of the Script Control: objects are registered by name,
// procedures compiled into the global code, procedures run and expressions evaluated.
#include <QString>
#include <cstdint>
#include <memory>
#include <span>

#include "runtime/Object.h"
#include "runtime/Variant.h"

namespace vbs {

// The record of the last AddCode, Run, Eval or ExecuteStatement: Number 0 when it succeeded.
struct ScriptError {
    int32_t Number = 0;
    QString Description;
    QString
        Source;    // "Microsoft VBScript compilation error" / "Microsoft VBScript runtime error" / a raiser's
    QString Text;  // the faulty source line
    int32_t Line = 0;    // 1-based within the text given
    int32_t Column = 0;  // 0-based character position in that line
};

// A line that puts a caret under the column of the source line `text`: blanks (tabs kept, so
// that the caret stands right under a tabbed line) and "^".
QString CaretLine(const QString& text, int32_t column);

class Engine;  // the implementation

// What the engine found for a string that a host passes again and again (a text it adds before
// each run, a procedure name, an expression): given back with the same string, it spares the
// engine the look-up for as long as that engine keeps what it found.
class KnownText {
  private:
    friend class Engine;
    enum class Use : uint8_t { None, Code, Run, Expression };
    QString text_;  // holds the characters, so that their address tells the same string again
    const void* found_ = nullptr;
    uint64_t generation_ = 0;  // of the engine's texts when found
    Use use_ = Use::None;      // what was looked up: a known text is only taken back for that
};

class ScriptControl {
  public:
    ScriptControl();
    ~ScriptControl();
    ScriptControl(const ScriptControl&) = delete;
    ScriptControl& operator=(const ScriptControl&) = delete;

    QString Language() const;            // "VBScript"
    void Language(const QString& name);  // only "VBScript" is accepted
    // Milliseconds; -1 for none. A call that runs longer stops with error 6000 "Script execution
    // timed out", as unbounded recursion stops with 28 "Out of stack space"; On Error traps neither.
    int32_t Timeout() const;
    void Timeout(int32_t milliseconds);

    // Drops all code added and all objects registered.
    void Reset();
    // Saves the state as the restore point when everything since Reset only registered objects
    // and added texts of procedures, classes and declarations (no code ran, nothing failed);
    // otherwise keeps none and returns false.
    bool SaveRestorePoint();
    // What Reset and the same preparation again would leave: the scripts' variables released
    // (terminators run) as Reset releases them, and every name meaning again what it meant at
    // the restore point. Without a point, or with more texts bound than Reset keeps, it only
    // resets and returns false.
    bool Restore();
    // Registers an object under a name; its members are reached as Name.Member, and also as
    // global names when addMembers is set. A name already registered fails (error 457).
    void AddObject(const QString& name, vb::ObjectRef object, bool addMembers = false);
    // Compiles procedures and runs the text's global statements. A later procedure of the same
    // name replaces the earlier one. Adding a text already compiled does not parse it again.
    void AddCode(const QString& code, KnownText* known = nullptr);
    // Runs a procedure of the global code by name.
    vb::Variant Run(const QString& procedureName, std::span<vb::Variant> args = {},
                    KnownText* known = nullptr);
    // Evaluates one expression against the global code. A name that no code declared and no
    // object registered fails with error 500 (Variable is undefined) rather than reading as Empty.
    vb::Variant Eval(const QString& expression, KnownText* known = nullptr);
    // Runs statements in the global scope.
    void ExecuteStatement(const QString& statements);

    // AddCode, Run and Eval with `known`: what the engine found for the same string before is taken
    // from there, and what it finds is kept there; the outcome is the same.
    // Each of the four operations above records its outcome here and, on failure, also raises the
    // error (vb::Error with the same number and description).
    const ScriptError& Error() const;

    // The line of the statement running now, for a registered object that a script calls; 0 when
    // no statement runs.
    int32_t RunningLine() const;

  private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace vbs
