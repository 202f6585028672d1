#include "script/Parser.h"

#include "script/EngineSupport.h"
#include "script/ParserImpl.h"

namespace vbs {

namespace {

constexpr int kMaxNesting = 400;
// About the bytes of syntax nodes a character of source text makes, for the first arena block.
constexpr size_t kNodeBytesPerCharacter = 16;

std::shared_ptr<Unit> NewUnit(const QString& source) {
    auto unit = std::make_shared<Unit>();
    unit->nodes = std::make_unique<NodeArena>(static_cast<size_t>(source.size()) * kNodeBytesPerCharacter);
    return unit;
}

}  // namespace

std::shared_ptr<Unit> Compile(const QString& source, UnitKind kind, const Procedure* inside) {
    return Parser(source, kind, inside).Run();
}

QString Unit::LineText(int32_t line) const { return SourceLine(source, line); }

QString SourceLine(const QString& source, int32_t line) {
    qsizetype start = 0;
    for (int32_t n = 1; n < line; ++n) {
        const qsizetype cr = source.indexOf(u'\r', start), lf = source.indexOf(u'\n', start);
        if (cr < 0 && lf < 0) return {};
        if (cr >= 0 && (lf < 0 || cr < lf))
            start = (lf == cr + 1) ? lf + 1 : cr + 1;
        else
            start = lf + 1;
    }
    qsizetype end = start;
    while (end < source.size() && source[end] != u'\r' && source[end] != u'\n') ++end;
    return source.mid(start, end - start);
}

Parser::Parser(const QString& source, UnitKind kind, const Procedure* inside)
    : text_(Lex(source)),
      unit_(NewUnit(source)),
      nodeScope_(unit_->nodes.get()),
      inside_(inside),
      names_(text_.names.size()) {
    unit_->source = source;
    unit_->kind = kind;
    scopes_.push_back(std::make_unique<Scope>());
    scope_ = scopes_.back().get();
    if (inside_) {
        scope_->klass = inside_->owner;
        for (const auto& [name, slot] : inside_->slotOfName) scope_->locals.Insert(name, slot);
        for (const auto& [name, slot] : inside_->implicitSlotOfName)
            scope_->implicitLocals.Insert(name, slot);
        // The function's own name with arguments calls it, as in the function's own code.
        if (inside_->isFunction) scope_->resultName = inside_->name.toLower();
        scope_->slotCount = inside_->slotCount;
        unit_->parentSlotCount = inside_->slotCount;
    }
}

std::shared_ptr<Unit> Parser::Run() {
    if (unit_->kind == UnitKind::Expression) {
        SkipLineBreaks();
        unit_->expressionStart = Cur().pos;
        unit_->expression = ParseExpression();
        SkipLineBreaks();
        if (!Is(Tok::End)) ThrowCompile(CeExpectedEndOfStatement, Cur().pos);
    } else {
        ParseProgram();
    }
    Resolve();
    for (BinaryExpr* node : binaries_) Specialise(*node);
    return unit_;
}

// ---- tokens ----

const Token& Parser::PeekToken(size_t ahead) const {
    return text_.tokens[std::min(at_ + ahead, text_.tokens.size() - 1)];
}

bool Parser::IsNamedWord(const Token& token, QLatin1String word) const {
    if (token.kind != Tok::Identifier) return false;
    const QString& lower = LowerOf(token);
    if (lower.size() == word.size() && lower == word) return true;
    // Case folding may match where lower case does not (a long s for an s), character for
    // character: only a spelling of as many characters.
    const QString& text = SpellingOf(token);
    if (text.size() != word.size()) return false;
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    return !ascii && text.compare(word, Qt::CaseInsensitive) == 0;
}

bool Parser::Accept(Tok kind) {
    if (!Is(kind)) return false;
    ++at_;
    return true;
}

bool Parser::AcceptKw(Kw keyword) {
    if (!IsKw(keyword)) return false;
    ++at_;
    return true;
}

void Parser::Expect(Tok kind, int32_t error) {
    if (!Accept(kind)) ThrowCompile(error, Cur().pos);
}

void Parser::ExpectKw(Kw keyword, int32_t error) {
    if (!AcceptKw(keyword)) ThrowCompile(error, Cur().pos);
}

const Token& Parser::ExpectIdentifierToken() {
    if (!Is(Tok::Identifier)) ThrowCompile(CeExpectedIdentifier, Cur().pos);
    return Take();
}

// After a dot any word names a member, reserved or not.
QString Parser::ExpectMemberName() {
    if (!Is(Tok::Identifier) && !Is(Tok::Keyword)) ThrowCompile(CeExpectedIdentifier, Cur().pos);
    return SpellingOf(Take());
}

bool Parser::AtStatementEnd() const {
    return Is(Tok::NewLine) || Is(Tok::Colon) || Is(Tok::End) || IsKw(Kw::Else) || AtInlineEndIf();
}

// The "End If" that may close a single-line If.
bool Parser::AtInlineEndIf() const {
    return IsKw(Kw::End) && PeekToken().kind == Tok::Keyword && PeekToken().keyword == Kw::If;
}

void Parser::SkipLineBreaks() {
    while (Is(Tok::NewLine) || Is(Tok::Colon)) ++at_;
}

// Deeply nested text ends with "Out of stack space" before the native stack runs out.
// Every statement and expression passes here, so it also counts the steps between two looks at
// the clock: compiling a huge text is covered by the time-out of the call that compiles it.
void Parser::EnterNesting() {
    if (++nesting_ > kMaxNesting || StackHere() < ThreadStackFloor())
        throw CompileError{vb::ErrOutOfStackSpace, Cur().pos,
                           vb::StandardDescription(vb::ErrOutOfStackSpace)};
    if (++steps_ % kTicksPerClockCheck == 0) CheckThreadDeadline();
}

// ---- program ----

// program -> { [statement | procdecl | 'Option' 'Explicit'] (':' | NEWLINE) } EOF
void Parser::ParseProgram() {
    while (true) {
        SkipLineBreaks();
        if (Is(Tok::End)) return;
        if (IsKw(Kw::Option)) {
            ++at_;
            if (!IsWord("explicit")) ThrowCompile(CeSyntax, Cur().pos);
            ++at_;
            unit_->optionExplicit = true;
        } else if (AtProcedureStart()) {
            ParseProcedure();
        } else if (IsKw(Kw::Class)) {
            ParseClass();
        } else if (IsKw(Kw::Next)) {
            ThrowCompile(CeUnexpectedNext, Cur().pos);
        } else if (IsKw(Kw::Loop)) {
            ThrowCompile(1038, Cur().pos);
        } else if (AtBlockEnd()) {
            ThrowCompile(CeExpectedStatement, Cur().pos);
        } else {
            ParseStatement(unit_->globalCode);
        }
        EndOfStatement();
    }
}

// Sub, Function or Property Get/Let/Set, after Public or Private or not.
bool Parser::AtProcedureStart() const {
    const bool visibility = IsKw(Kw::Public) || IsKw(Kw::Private);
    const Token& word = visibility ? PeekToken() : Cur();
    if (word.kind == Tok::Keyword) return word.keyword == Kw::Function || word.keyword == Kw::Sub;
    if (!IsNamed(word, "property")) return false;
    const Token& next = PeekToken(visibility ? 2 : 1);
    return IsNamed(next, "get") ||
           (next.kind == Tok::Keyword && (next.keyword == Kw::Let || next.keyword == Kw::Set));
}

void Parser::EndOfStatement() {
    if (!Is(Tok::NewLine) && !Is(Tok::Colon) && !Is(Tok::End))
        ThrowCompile(CeExpectedEndOfStatement, Cur().pos);
}

// procdecl -> ['Public' | 'Private'] procedure
void Parser::ParseProcedure() {
    if (IsKw(Kw::Public) || IsKw(Kw::Private)) ++at_;
    unit_->procedures.push_back(ParseProcedureText());
}

// procedure -> ('Sub' | 'Function' | 'Property' ('Get' | 'Let' | 'Set')) name ['(' params ')'] NEWLINE
//              block 'End' ('Sub' | 'Function' | 'Property')
std::unique_ptr<Procedure> Parser::ParseProcedureText() {
    auto proc = std::make_unique<Procedure>();
    proc->pos = Cur().pos;
    proc->kind = ParseProcedureKind();
    proc->isFunction = proc->kind == ProcKind::Function || proc->kind == ProcKind::PropertyGet;
    proc->unit = unit_.get();
    proc->owner = klass_;
    const SourcePos namePos = Cur().pos;
    const Token& name = ExpectIdentifierToken();
    proc->name = SpellingOf(name);
    proc->lowerName = LowerOf(name);
    if (!klass_ && std::exchange(names_[static_cast<size_t>(NameOf(name))].procedure, true))
        ThrowCompile(CeNameRedefined, namePos);

    Scope* outer = scope_;
    scopes_.push_back(std::make_unique<Scope>());
    scope_ = scopes_.back().get();
    scope_->proc = proc.get();
    scope_->klass = klass_;
    if (Accept(Tok::LParen)) {
        ParseParameters(*proc, *scope_);
        Expect(Tok::RParen, CeExpectedRParen);
    }
    if (proc->isFunction) {
        scope_->resultName = LowerOf(name);
        proc->resultSlot = NewSlot();
    }
    if (!Is(Tok::NewLine) && !Is(Tok::Colon)) ThrowCompile(CeExpectedEndOfStatement, Cur().pos);
    const int outerDo = doDepth_, outerFor = forDepth_;
    std::vector<int32_t> outerWith = std::exchange(withSlots_, {});
    doDepth_ = forDepth_ = 0;
    proc->body = ParseBlock();
    doDepth_ = outerDo;
    forDepth_ = outerFor;
    withSlots_ = std::move(outerWith);
    ExpectKw(Kw::End, CeExpectedEnd);
    switch (proc->kind) {
        case ProcKind::Function:
            ExpectKw(Kw::Function, CeExpectedFunction);
            break;
        case ProcKind::Sub:
            ExpectKw(Kw::Sub, CeExpectedSub);
            break;
        default:
            if (!IsWord("property")) ThrowCompile(CeExpectedProperty, Cur().pos);
            ++at_;
    }
    scope_ = outer;
    return proc;
}

ProcKind Parser::ParseProcedureKind() {
    if (AcceptKw(Kw::Function)) return ProcKind::Function;
    if (AcceptKw(Kw::Sub)) return ProcKind::Sub;
    const SourcePos pos = Take().pos;  // Property
    if (!klass_) ThrowCompile(CeMustBeInsideClass, pos);
    if (IsWord("get")) return ++at_, ProcKind::PropertyGet;
    if (AcceptKw(Kw::Let)) return ProcKind::PropertyLet;
    if (AcceptKw(Kw::Set)) return ProcKind::PropertySet;
    ThrowCompile(CeExpectedLetSetGet, Cur().pos);
}

// params -> [param {',' param}];  param -> ['ByVal' | 'ByRef'] name ['(' ')']
void Parser::ParseParameters(Procedure& proc, Scope& scope) {
    if (Is(Tok::RParen)) return;
    do {
        Parameter param;
        if (AcceptKw(Kw::ByVal))
            param.byRef = false;
        else
            AcceptKw(Kw::ByRef);
        const Token& name = ExpectIdentifierToken();
        param.name = SpellingOf(name);
        if (Accept(Tok::LParen)) Expect(Tok::RParen, CeExpectedRParen);
        Declare(name);
        proc.params.push_back(std::move(param));
    } while (Accept(Tok::Comma));
    (void)scope;
}

bool Parser::AtBlockEnd() const {
    if (Is(Tok::End)) return true;
    if (Cur().kind != Tok::Keyword) return false;
    switch (Cur().keyword) {
        case Kw::End:
        case Kw::Else:
        case Kw::ElseIf:
        case Kw::Case:
        case Kw::Loop:
        case Kw::Next:
        case Kw::Wend:
            return true;
        default:
            return false;
    }
}

// block -> { [statement] (':' | NEWLINE) }   up to a word that closes the enclosing statement
Block Parser::ParseBlock() {
    EnterNesting();
    // The statements gather above those of the enclosing blocks, and move to a block of their number.
    const auto start = static_cast<std::ptrdiff_t>(openStatements_.size());
    Block& block = openStatements_;
    while (true) {
        SkipLineBreaks();
        if (AtBlockEnd()) break;
        // A procedure may be declared inside a block of the global code; it is global all the same.
        const bool global = !scope_->proc && !inside_;
        if (AtProcedureStart() && global)
            ParseProcedure();
        else if (IsKw(Kw::Class) && global)
            ParseClass();
        else if (AtProcedureStart() || IsKw(Kw::Option))
            ThrowCompile(CeSyntax, Cur().pos);
        else
            ParseStatement(block);
        EndOfStatement();
    }
    --nesting_;
    Block statements(std::make_move_iterator(block.begin() + start), std::make_move_iterator(block.end()));
    block.erase(block.begin() + start, block.end());
    return statements;
}

// ---- declarations and names ----

int32_t Parser::NewSlot() { return scope_->slotCount++; }

// Declares a variable of the current scope: a frame slot in a procedure, a global in the global code.
int32_t Parser::Declare(const Token& name) {
    const QString& lower = LowerOf(name);
    const bool local = scope_->proc || inside_;
    if (scope_->locals.Contains(lower) || scope_->constants.contains(lower) || scope_->IsResult(lower)) {
        if (!inside_) ThrowCompile(CeNameRedefined, name.pos);
        return scope_->locals.Value(lower, -1);
    }
    if (!local) {
        NameFacts& facts = names_[static_cast<size_t>(NameOf(name))];
        if (std::exchange(facts.globalVariable, true) || facts.klass) ThrowCompile(CeNameRedefined, name.pos);
        unit_->variables.push_back(lower);
        return -1;
    }
    // Inside a procedure's code, declaring a name the procedure used undeclared keeps its variable.
    const int32_t* implicit = scope_->implicitLocals.Find(lower);
    const int32_t slot = implicit ? *implicit : NewSlot();
    scope_->locals.Insert(lower, slot);
    return slot;
}

int32_t Parser::External(int32_t name) {
    int32_t& external = names_[static_cast<size_t>(name)].external;
    if (external < 0) {
        external = static_cast<int32_t>(unit_->externals.size());
        unit_->externals.push_back(LowerName(name));
    }
    return external;
}

void Parser::Resolve() {
    // The names of the first scope first, then those of the others, scope by scope: a procedure's
    // names stand together, and the procedures' scopes come in the order of their texts.
    const Scope* first = scopes_.front().get();
    for (const bool inFirst : {true, false}) {
        for (const Use& use : uses_) {
            if ((use.scope == first) != inFirst) continue;
            scope_ = use.scope;
            ResolveName(*use.scope, *use.name, NameOfSpelling(use.spelling));
        }
    }
    for (auto& scope : scopes_) {
        if (Procedure* proc = scope->proc) {
            proc->slotCount = scope->slotCount;
            // The scope is done with: its lists move to the procedure.
            proc->slotOfName = scope->locals.Take();
            proc->implicitSlotOfName = scope->implicitLocals.Take();
            if (proc->isFunction) proc->slotOfName.emplace_back(scope->resultName, proc->resultSlot);
        } else {
            unit_->globalSlotCount = scope->slotCount;
        }
    }
}

// A local or the function's own value first, then a constant of the scope or of the text, then a
// global bound when the text is added (with an implicit local to fall back on inside a procedure).
void Parser::ResolveName(Scope& scope, NameExpr& node, int32_t name) {
    const QString& lower = LowerName(name);
    if (scope.IsResult(lower) && !node.hasArgs) {
        node.bind = NameExpr::Bind::Local;
        node.slot = scope.proc ? scope.proc->resultSlot : scope.locals.Value(lower, 0);
        node.shape = Shape::Local;
        return;
    }
    if (const int32_t* local = scope.locals.Find(lower); local && !scope.IsResult(lower)) {
        node.bind = NameExpr::Bind::Local;
        node.slot = *local;
        if (!node.hasArgs) node.shape = Shape::Local;
        if (node.hasArgs && node.args.size() == 1) node.shape = Shape::Element;
        return;
    }
    if (scope.klass) {
        if (const auto it = scope.klass->memberOfName.constFind(lower);
            it != scope.klass->memberOfName.constEnd()) {
            const ClassMember& member = scope.klass->members[static_cast<size_t>(*it)];
            node.bind = member.field >= 0 ? NameExpr::Bind::Field : NameExpr::Bind::Member;
            node.slot = member.field >= 0 ? member.field : *it;
            return;
        }
    }
    const Scope& global = *scopes_.front();
    for (const Scope* s : {static_cast<const Scope*>(&scope), &global}) {
        if (const auto it = s->constants.constFind(lower); it != s->constants.constEnd()) {
            node.bind = NameExpr::Bind::Constant;
            node.constant = *it;
            return;
        }
    }
    node.bind = NameExpr::Bind::Global;
    node.ext = External(name);
    node.declares = scope.reDimmed.contains(lower);
    node.shape = node.hasArgs ? Shape::Call : Shape::Global;
    if (!scope.proc && !inside_) return;
    if (const int32_t* implicit = scope.implicitLocals.Find(lower)) {
        node.slot = *implicit;
        return;
    }
    // A procedure, class or variable of this text (classes are among the procedures' names) is
    // defined before any of its code runs and never undefined after: it needs no local to fall back on.
    const NameFacts& facts = names_[static_cast<size_t>(name)];
    if (facts.procedure || facts.globalVariable) return;
    scope.implicitLocals.Insert(lower, scope.slotCount);
    node.slot = scope.slotCount++;
}

}  // namespace vbs
