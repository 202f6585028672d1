#pragma once
// A compiled text: its procedures, its global statements (or its one expression) and the table of
// global names it refers to, which each engine binds to its own entries when the text is added.
#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "script/Ast.h"

namespace vbs {

struct Unit;
struct ClassDef;

struct Parameter {
    QString name;
    bool byRef = true;
};

enum class ProcKind : uint8_t { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct Procedure {
    QString name;       // as written
    QString lowerName;  // in lower case, as global names are kept
    ProcKind kind = ProcKind::Sub;
    bool isFunction = false;  // it has a value: a Function or a Property Get
    SourcePos pos;
    std::vector<Parameter> params;  // in slots 0 .. params.size() - 1
    int32_t resultSlot = -1;        // a function's value
    int32_t slotCount = 0;
    // Lower-case local names with their slots, for Eval and Execute inside the procedure: a list,
    // as a text has thousands of procedures of a few names each.
    using NameSlots = std::vector<std::pair<QString, int32_t>>;
    NameSlots slotOfName;
    // Undeclared names the procedure uses, with the local slot each falls back on while no global
    // of that name exists: code compiled inside the procedure resolves them the same way.
    NameSlots implicitSlotOfName;
    Block body;
    const Unit* unit = nullptr;
    const ClassDef* owner = nullptr;  // the class of a method
};

// A member of a class: a variable of each instance, or the procedures of one name.
struct ClassMember {
    QString name;  // as written
    bool isPublic = true;
    int32_t field = -1;              // a variable: its place among the instance's fields
    bool isArray = false;            // a variable declared with parentheses
    std::vector<int32_t> bounds;     // its upper bounds
    const Procedure* get = nullptr;  // Function, Sub or Property Get
    const Procedure* let = nullptr;  // Property Let
    const Procedure* set = nullptr;  // Property Set
};

struct ClassDef {
    QString name;  // as written
    std::vector<std::unique_ptr<Procedure>> procedures;
    std::vector<ClassMember> members;
    QHash<QString, int32_t> memberOfName;  // lower-case names
    int32_t fieldCount = 0;
    int32_t defaultMember = -1;
    const Procedure* initialize = nullptr;
    const Procedure* terminate = nullptr;
};

enum class UnitKind : uint8_t { Code, Expression, Statements };

struct Unit {
    std::unique_ptr<NodeArena> nodes;  // first, so that it is freed after every node
    QString source;
    UnitKind kind = UnitKind::Code;
    bool optionExplicit = false;
    std::vector<std::unique_ptr<Procedure>> procedures;
    std::vector<std::unique_ptr<ClassDef>> classes;
    Block globalCode;                // Code and Statements
    ExprPtr expression;              // Expression
    SourcePos expressionStart;       // where the expression's first token stands
    int32_t globalSlotCount = 0;     // hidden slots of the global code (With values, implicit locals)
    int32_t parentSlotCount = 0;     // code compiled inside a procedure: the slots it shares with it
    std::vector<QString> externals;  // lower-case global names referred to
    std::vector<std::pair<QString, vb::Variant>> constants;  // global Const, lower-case names
    std::vector<QString> variables;                          // global Dim, lower-case names

    // The source line with the given 1-based number, without its line break.
    QString LineText(int32_t line) const;
};

// The 1-based line of a text, without its line break.
QString SourceLine(const QString& text, int32_t line);

}  // namespace vbs
