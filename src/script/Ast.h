#pragma once
// The compiled form of VBScript: expression and statement nodes whose names are already
// resolved to frame slots, unit externals or constants. Nodes are immutable once compiled,
// except the per-site caches of host member numbers and each statement's routine, chosen on its
// first run (always the same one for the same statement).
#include <QString>
#include <memory>
#include <typeinfo>
#include <vector>

#include "runtime/Variant.h"
#include "script/NodeArena.h"
#include "script/PlainNumber.h"
#include "script/Token.h"

namespace vbs {

struct Frame;

// How a statement ends: normally, or leaving the innermost loop or the procedure.
enum class Flow : uint8_t { Normal, ExitDo, ExitFor, ExitProc };

// What the evaluator may reach without a virtual call: a literal, a plain local variable, a
// global name without arguments, an arithmetic or comparison node, a member access, a global
// name with arguments (a call of a procedure, a built-in or an element), a local variable with
// one index (an element of a local array).
enum class Shape : uint8_t { Other, Literal, Local, Global, Binary, Member, Call, Element };

struct Expr {
    SourcePos pos;
    Shape shape = Shape::Other;
    virtual ~Expr() = default;
    static void* operator new(size_t size) { return AllocateNode(size); }
    static void operator delete(void* node) noexcept { FreeNode(node); }
    virtual vb::Variant Eval(Frame& frame) const = 0;
    // The value where an object is wanted (Set, member access): differs from Eval only for Err.
    virtual vb::Variant EvalObject(Frame& frame) const { return Eval(frame); }
    // The variable this expression names, for passing ByRef; nullptr for a value.
    virtual vb::Variant* Ref(Frame&) const { return nullptr; }
    // Ref for a ByRef argument: when the variable is an array element, `owner` receives the
    // array, which the call keeps alive whatever the callee does to the array's variable.
    virtual vb::Variant* RefKeeping(Frame& frame, vb::ArrayRef*) const { return Ref(frame); }
    // The stored value when reading it has no effect at all (a literal, a plain variable or
    // constant), so that it can be used without a copy; nullptr when the value must be evaluated.
    virtual const vb::Variant* Peek(Frame&) const { return nullptr; }
    // Evaluates once: the value as a plain number (and `value` left unspecified), or a result
    // whose `plain` is false with the value in `value`.
    virtual PlainNumber TryNumber(Frame& frame, vb::Variant& value) const;
    // Assignment to the expression; an expression that names no variable fails.
    virtual void Assign(Frame& frame, vb::Variant&& value) const;
    // Assignment by Set: differs from Assign only for a property of a class (Property Set).
    virtual void SetObject(Frame& frame, vb::Variant&& value) const { Assign(frame, std::move(value)); }
    // Evaluation as a call statement, the result discarded.
    virtual void Call(Frame& frame) const { (void)Eval(frame); }
};
using ExprPtr = std::unique_ptr<Expr>;
using ExprList = std::vector<ExprPtr>;

// Frees a node's children without recursing once per level, so that a chain of a hundred
// thousand operators or members is taken apart from a list: every node with children calls it
// from its destructor.
void Dispose(ExprPtr& child);
void Dispose(ExprList& children);

struct Stmt;
// A statement's execution, as chosen for the statement's shape.
using StmtRoutine = Flow (*)(const Stmt& stmt, Frame& frame);
// The first run of a statement: chooses its routine (its names resolved by then) and runs it.
Flow ChooseRoutine(const Stmt& stmt, Frame& frame);

// A statement's general execution without a virtual call, as the routine of a statement of any shape.
template <class S>
Flow ExecAs(const Stmt& stmt, Frame& frame) {
    return static_cast<const S&>(stmt).S::Exec(frame);
}

struct Stmt {
    SourcePos pos;
    // What runs the statement: chosen once, on its first run (see Routine).
    mutable StmtRoutine routine = ChooseRoutine;
    virtual ~Stmt() = default;
    static void* operator new(size_t size) { return AllocateNode(size); }
    static void operator delete(void* node) noexcept { FreeNode(node); }
    // The general execution, for any shape.
    virtual Flow Exec(Frame& frame) const = 0;
    // The routine for this statement's shape; Exec where no shape has a routine of its own.
    virtual StmtRoutine Routine() const = 0;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

// ---- expressions ----

struct LiteralExpr final : Expr {
    LiteralExpr() { shape = Shape::Literal; }
    vb::Variant value;
    vb::Variant Eval(Frame&) const override { return value; }
    const vb::Variant* Peek(Frame&) const override { return &value; }
    PlainNumber TryNumber(Frame& frame, vb::Variant& value) const override;
};

using UnaryFn = vb::Variant (*)(const vb::Variant&);
using BinaryFn = vb::Variant (*)(const vb::Variant&, const vb::Variant&);

struct UnaryExpr final : Expr {
    UnaryFn fn = nullptr;
    ExprPtr operand;
    ~UnaryExpr() override { Dispose(operand); }
    vb::Variant Eval(Frame& frame) const override;
};

// The operators with a fast path for plain numbers (Integer, Long, Byte, Double).
enum class BinaryOp : uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Mod,
    IntDivide,
    Other
};

struct BinaryExpr;
// A binary node's evaluation as TryNumber gives it.
using BinaryNumberFn = PlainNumber (*)(const BinaryExpr& node, Frame& frame, vb::Variant& value);
// The evaluation for any operator and operands.
PlainNumber AnyBinaryNumber(const BinaryExpr& node, Frame& frame, vb::Variant& value);

struct BinaryExpr final : Expr {
    BinaryExpr() { shape = Shape::Binary; }
    BinaryFn fn = nullptr;
    BinaryOp op = BinaryOp::Other;
    ExprPtr left, right;
    // Chosen by Specialise once the names are resolved: the evaluation for this operator and the
    // shapes of its operands.
    BinaryNumberFn number = AnyBinaryNumber;
    PlainNumber leftNumber{}, rightNumber{};  // an operand that is a literal plain number, as such
    ~BinaryExpr() override { Dispose(left), Dispose(right); }
    vb::Variant Eval(Frame& frame) const override;
    PlainNumber TryNumber(Frame& frame, vb::Variant& value) const override {
        return number(*this, frame, value);
    }
};

// Chooses the node's evaluation from its operator and operands; the operands' names must be resolved.
void Specialise(BinaryExpr& node);

struct IsExpr final : Expr {
    ExprPtr left, right;
    ~IsExpr() override { Dispose(left), Dispose(right); }
    vb::Variant Eval(Frame& frame) const override;
};

// An expression in parentheses: a value, never a variable, so it is passed ByVal.
struct ParenExpr final : Expr {
    ExprPtr inner;
    ~ParenExpr() override { Dispose(inner); }
    vb::Variant Eval(Frame& frame) const override { return inner->Eval(frame); }
    const vb::Variant* Peek(Frame& frame) const override { return inner->Peek(frame); }
    PlainNumber TryNumber(Frame& frame, vb::Variant& value) const override {
        return inner->TryNumber(frame, value);
    }
};

// A name, with or without arguments: variable, array element, constant, procedure, built-in or object.
struct NameExpr final : Expr {
    // Field and Member: a variable or a procedure of the class whose method is running (Me).
    enum class Bind : uint8_t { Unresolved, Local, Global, Constant, Field, Member };
    QString name;  // as written
    Bind bind = Bind::Unresolved;
    // Local: the frame slot; Global: the implicit local slot in a procedure, or -1; Field: the field's
    // place in the instance; Member: the member's number in its class.
    int32_t slot = -1;
    int32_t ext = -1;  // Global: the unit's external number
    bool hasArgs = false;
    bool declares = false;  // a ReDim of the scope declares the name, even under Option Explicit
    vb::Variant constant;
    ExprList args;
    ~NameExpr() override { Dispose(args); }

    vb::Variant Eval(Frame& frame) const override;
    vb::Variant EvalObject(Frame& frame) const override;
    vb::Variant* Ref(Frame& frame) const override;
    vb::Variant* RefKeeping(Frame& frame, vb::ArrayRef* owner) const override;
    const vb::Variant* Peek(Frame& frame) const override;
    PlainNumber TryNumber(Frame& frame, vb::Variant& value) const override;
    void Assign(Frame& frame, vb::Variant&& value) const override;
    void SetObject(Frame& frame, vb::Variant&& value) const override;
    void Call(Frame& frame) const override;
};

// New ClassName: an instance of a class of the scripts or of a class that the engine provides.
struct NewExpr final : Expr {
    QString name;      // as written
    int32_t ext = -1;  // the unit's external number of the class name
    vb::Variant Eval(Frame& frame) const override;
};

// Me: the instance whose method is running.
struct MeExpr final : Expr {
    vb::Variant Eval(Frame& frame) const override;
};

// Object.Member [(args)], or .Member inside With (object null, the With value in withSlot; -1
// outside any With, which fails when it runs).
struct MemberExpr final : Expr {
    MemberExpr() { shape = Shape::Member; }
    ExprPtr object;
    int32_t withSlot = -1;
    QString name;
    bool hasArgs = false;
    ExprList args;
    // The member number resolved for the last object seen at this site.
    mutable const void* cachedObject = nullptr;
    mutable const std::type_info* cachedType = nullptr;
    mutable int cachedId = -1;
    // The Double the cached member reads as, when the object lends it (see NumericMembers).
    mutable const double* cachedNumber = nullptr;
    ~MemberExpr() override { Dispose(object), Dispose(args); }

    vb::Variant Eval(Frame& frame) const override;
    PlainNumber TryNumber(Frame& frame, vb::Variant& value) const override;
    // The lent Double of the member, when this site reads one of the object last seen here.
    const double* LentNumber(Frame& frame) const;
    void Assign(Frame& frame, vb::Variant&& value) const override;
    void SetObject(Frame& frame, vb::Variant&& value) const override;
};

// Indices applied to the value of a call or an element: Rows(1)(2), Split(s)(0).
struct IndexExpr final : Expr {
    ExprPtr target;
    ExprList args;
    ~IndexExpr() override { Dispose(target), Dispose(args); }
    vb::Variant Eval(Frame& frame) const override;
    vb::Variant* Ref(Frame& frame) const override;
    vb::Variant* RefKeeping(Frame& frame, vb::ArrayRef* owner) const override;
    void Assign(Frame& frame, vb::Variant&& value) const override;
};

// ---- statements ----

struct AssignStmt final : Stmt {
    ExprPtr target, value;
    bool isSet = false;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override;
};

struct CallStmt final : Stmt {
    ExprPtr call;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override;
};

struct IfStmt final : Stmt {
    struct Arm {
        ExprPtr condition;
        Block body;
    };
    std::vector<Arm> arms;
    Block elseBody;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<IfStmt>; }
};

struct SelectStmt final : Stmt {
    struct Test {
        enum class Kind : uint8_t { Value, Range, Is } kind = Kind::Value;
        BinaryOp op = BinaryOp::Equal;  // Is: the comparison
        ExprPtr low, high;
    };
    struct Arm {
        std::vector<Test> tests;
        Block body;
    };
    ExprPtr subject;
    std::vector<Arm> arms;
    bool hasElse = false;
    Block elseBody;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<SelectStmt>; }
};

struct ForStmt final : Stmt {
    ExprPtr counter, from, to, step;  // step may be null
    Block body;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<ForStmt>; }
};

struct ForEachStmt final : Stmt {
    ExprPtr element, group;
    Block body;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<ForEachStmt>; }
};

struct DoStmt final : Stmt {
    ExprPtr condition;  // null: an endless Do ... Loop
    bool until = false;
    bool testAtEnd = false;
    bool isWhileWend = false;  // While ... Wend: Exit Do inside it leaves the enclosing Do
    Block body;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<DoStmt>; }
};

struct WithStmt final : Stmt {
    ExprPtr object;
    int32_t slot = -1;
    Block body;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<WithStmt>; }
};

struct Dimension {
    ExprPtr target;   // a NameExpr
    ExprList bounds;  // upper bounds; empty for a scalar or a dynamic array
    bool isArray = false;
};

struct DimStmt final : Stmt {
    std::vector<Dimension> items;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<DimStmt>; }
};

struct ReDimStmt final : Stmt {
    bool preserve = false;
    std::vector<Dimension> items;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override;
};

struct EraseStmt final : Stmt {
    ExprList targets;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<EraseStmt>; }
};

struct OnErrorStmt final : Stmt {
    bool resumeNext = false;
    Flow Exec(Frame& frame) const override;
    StmtRoutine Routine() const override { return ExecAs<OnErrorStmt>; }
};

struct ExitStmt final : Stmt {
    Flow flow = Flow::ExitProc;
    Flow Exec(Frame&) const override { return flow; }
    StmtRoutine Routine() const override { return ExecAs<ExitStmt>; }
};

}  // namespace vbs
