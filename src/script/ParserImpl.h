#pragma once
// The recursive-descent parser behind Compile. Each parse function opens with its grammar rule.
// Names are collected per scope while parsing and resolved when the whole text is read, because
// VBScript declarations (Dim, Const, procedures) take effect wherever they stand in their scope.
#include <QHash>
#include <QSet>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "script/CompileError.h"
#include "script/Lexer.h"
#include "script/NameSlotTable.h"
#include "script/Unit.h"

namespace vbs {

// The node as a T when it is one. Node types are final: the node's type tells at once, where a
// dynamic_cast would search the hierarchy.
template <class T, class Base>
T* NodeAs(Base* node) {
    static_assert(std::is_final_v<std::remove_const_t<T>>);
    return node && typeid(*node) == typeid(T) ? static_cast<T*>(node) : nullptr;
}

// A new syntax node placed at its source position.
template <class T>
std::unique_ptr<T> Node(SourcePos pos) {
    auto node = std::make_unique<T>();
    node->pos = pos;
    return node;
}

class Parser {
  public:
    Parser(const QString& source, UnitKind kind, const Procedure* inside);
    std::shared_ptr<Unit> Run();

  private:
    struct Scope {
        Procedure* proc = nullptr;        // null: the global code
        const ClassDef* klass = nullptr;  // the class of a method
        NameSlotTable locals;
        QHash<QString, vb::Variant> constants;
        NameSlotTable implicitLocals;
        QSet<QString> reDimmed;  // names a ReDim of the scope declares
        QString resultName;      // lower-case name of the function being compiled
        // The name of the function (or Property Get) whose value the scope computes.
        bool IsResult(const QString& lower) const { return !resultName.isEmpty() && lower == resultName; }
        int32_t slotCount = 0;
    };
    // A name used, resolved in its scope once the whole text is read.
    struct Use {
        NameExpr* name;
        int32_t spelling;
        Scope* scope;
    };

    // tokens
    const Token& Cur() const { return text_.tokens[at_]; }
    // The number of an identifier's name, the same for every spelling of it.
    int32_t NameOf(const Token& identifier) const { return NameOfSpelling(identifier.index); }
    int32_t NameOfSpelling(int32_t spelling) const {
        return text_.nameNumbers[static_cast<size_t>(spelling)];
    }
    // An identifier's name in lower case.
    const QString& LowerOf(const Token& identifier) const { return LowerName(NameOf(identifier)); }
    const QString& LowerName(int32_t name) const { return text_.names[static_cast<size_t>(name)]; }
    // A word as written (identifier or keyword).
    const QString& SpellingOf(const Token& word) const {
        return text_.spellings[static_cast<size_t>(word.index)];
    }
    const Literal& LiteralOf(const Token& literal) const {
        return text_.literals[static_cast<size_t>(literal.index)];
    }
    const Token& PeekToken(size_t ahead = 1) const;
    bool Is(Tok kind) const { return Cur().kind == kind; }
    bool IsKw(Kw keyword) const { return Cur().kind == Tok::Keyword && Cur().keyword == keyword; }
    // An identifier spelled so, any case (the word in lower case).
    template <size_t N>
    bool IsWord(const char (&lowerWord)[N]) const {
        return IsNamed(Cur(), lowerWord);
    }
    template <size_t N>
    bool IsNamed(const Token& token, const char (&lowerWord)[N]) const {
        return IsNamedWord(token, QLatin1String(lowerWord, N - 1));
    }
    bool IsNamedWord(const Token& token, QLatin1String lowerWord) const;
    // The current token, moving past it; the final Tok::End is never passed.
    const Token& Take() {
        const Token& token = text_.tokens[at_];
        if (token.kind != Tok::End) ++at_;
        return token;
    }
    bool Accept(Tok kind);
    bool AcceptKw(Kw keyword);
    void Expect(Tok kind, int32_t error);
    void ExpectKw(Kw keyword, int32_t error);
    QString ExpectIdentifier() { return SpellingOf(ExpectIdentifierToken()); }
    const Token& ExpectIdentifierToken();
    QString ExpectMemberName();
    bool AtStatementEnd() const;
    bool AtInlineEndIf() const;
    void SkipLineBreaks();
    void EnterNesting();

    // program and procedures (Parser.cpp)
    void ParseProgram();
    bool AtProcedureStart() const;
    void ParseProcedure();
    std::unique_ptr<Procedure> ParseProcedureText();
    ProcKind ParseProcedureKind();

    // classes (ParseClasses.cpp)
    void ParseClass();
    void ParseClassMember(ClassDef& def);
    void ParseClassFields(ClassDef& def, bool isPublic);
    void AddMethod(ClassDef& def, std::unique_ptr<Procedure> proc, bool isPublic, bool isDefault);
    void ParseParameters(Procedure& proc, Scope& scope);
    bool AtBlockEnd() const;
    Block ParseBlock();
    void EndOfStatement();
    int32_t NewSlot();
    int32_t Declare(const Token& name);
    void Resolve();
    void ResolveName(Scope& scope, NameExpr& node, int32_t name);
    int32_t External(int32_t name);

    // statements (ParseStatements.cpp)
    void ParseStatement(Block& block);
    StmtPtr ParseIf(SourcePos pos);
    void ParseInlineStatements(Block& block);
    StmtPtr ParseSelect(SourcePos pos);
    SelectStmt::Test ParseCaseTest();
    StmtPtr ParseFor(SourcePos pos);
    Block ParseForBody();
    StmtPtr ParseForEach(SourcePos pos);
    StmtPtr ParseDo(SourcePos pos);
    StmtPtr ParseWhile(SourcePos pos);
    StmtPtr ParseWith(SourcePos pos);
    StmtPtr ParseDim(SourcePos pos);
    StmtPtr ParseReDim(SourcePos pos);
    StmtPtr ParseErase(SourcePos pos);
    void ParseConst();
    StmtPtr ParseOnError(SourcePos pos);
    StmtPtr ParseExit(SourcePos pos);
    StmtPtr ParseAssignOrCall(SourcePos pos, bool isSet, bool isCall);
    ExprPtr ParseParenthesisedCallee();
    ExprPtr ParseLoopVariable();

    // expressions (ParseExpressions.cpp)
    ExprPtr ParseExpression();
    ExprPtr ParseBinaryLevel(int level);
    ExprPtr ParseNot();
    ExprPtr ParseUnary();
    ExprPtr ParsePower();
    ExprPtr ParseSigned();
    ExprPtr ParsePostfix();
    ExprPtr ParsePrimary();
    ExprPtr ParseChain();
    ExprPtr ParseNameExpr();
    // A NameExpr for the identifier token, resolved with the scope's other names at the end.
    std::unique_ptr<NameExpr> UseName(const Token& identifier);
    ExprPtr ParseMembers(ExprPtr object);
    void ParseArguments(ExprList& args);
    void ParseArgumentList(ExprList& args, Tok closing);
    ExprPtr MakeWithMember(SourcePos pos);
    vb::Variant ParseConstantValue();

    TokenizedText text_;
    size_t at_ = 0;
    std::shared_ptr<Unit> unit_;
    NodeArena::Scope nodeScope_;  // the nodes made while parsing go to the unit's arena
    const Procedure* inside_;
    ClassDef* klass_ = nullptr;  // the class being read
    std::vector<std::unique_ptr<Scope>> scopes_;
    Scope* scope_ = nullptr;
    std::vector<Use> uses_;
    // What the text makes of each name, by name number: a redefinition is found at once.
    struct NameFacts {
        bool procedure = false;  // a procedure or class of the global names
        bool klass = false;
        bool globalVariable = false;
        int32_t external = -1;  // its number among the unit's externals
    };
    std::vector<NameFacts> names_;
    std::vector<int32_t> withSlots_;
    Block openStatements_;               // the statements of the blocks being read, innermost last
    std::vector<BinaryExpr*> binaries_;  // to specialise once the names are resolved
    // A primary already read, which the next ParsePrimary returns: "Name (a) + b" as a call
    // statement reads "(a)" before it knows that an expression goes on.
    ExprPtr pendingPrimary_;
    int doDepth_ = 0;
    int forDepth_ = 0;
    int nesting_ = 0;
    int64_t steps_ = 0;
};

}  // namespace vbs
