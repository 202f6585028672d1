#include "script/Operators.h"
#include "script/ParserImpl.h"

namespace vbs {

// statement -> dim | redim | erase | const | if | select | for | do | while | with | onerror | exit
//            | ['Call'] call | ['Set' | 'Let'] target '=' expr
void Parser::ParseStatement(Block& block) {
    EnterNesting();
    const SourcePos pos = Cur().pos;
    StmtPtr stmt;
    if (IsWord("stop") && (PeekToken().kind == Tok::NewLine || PeekToken().kind == Tok::Colon ||
                           PeekToken().kind == Tok::End)) {
        ++at_;  // a breakpoint for a debugger, which this engine does not have
    } else if (Cur().kind != Tok::Keyword || IsKw(Kw::Me)) {
        if (!Is(Tok::Identifier) && !Is(Tok::Dot) && !IsKw(Kw::Me)) ThrowCompile(CeExpectedStatement, pos);
        stmt = ParseAssignOrCall(pos, false, false);
    } else {
        const Kw keyword = Take().keyword;
        switch (keyword) {
            case Kw::Dim:
                stmt = ParseDim(pos);
                break;
            case Kw::Public:
            case Kw::Private:
                if (scope_->proc) ThrowCompile(CeSyntax, pos);
                if (AcceptKw(Kw::Const))
                    ParseConst();
                else
                    stmt = ParseDim(pos);
                break;
            case Kw::ReDim:
                stmt = ParseReDim(pos);
                break;
            case Kw::Erase:
                stmt = ParseErase(pos);
                break;
            case Kw::Const:
                ParseConst();
                break;
            case Kw::If:
                stmt = ParseIf(pos);
                break;
            case Kw::Select:
                stmt = ParseSelect(pos);
                break;
            case Kw::For:
                stmt = IsKw(Kw::Each) ? ParseForEach(pos) : ParseFor(pos);
                break;
            case Kw::Do:
                stmt = ParseDo(pos);
                break;
            case Kw::While:
                stmt = ParseWhile(pos);
                break;
            case Kw::With:
                stmt = ParseWith(pos);
                break;
            case Kw::On:
                stmt = ParseOnError(pos);
                break;
            case Kw::Exit:
                stmt = ParseExit(pos);
                break;
            case Kw::Set:
                stmt = ParseAssignOrCall(pos, true, false);
                break;
            case Kw::Let:
                stmt = ParseAssignOrCall(pos, false, false);
                break;
            case Kw::Call:
                stmt = ParseAssignOrCall(pos, false, true);
                break;
            default:
                ThrowCompile(keyword == Kw::Class ? CeSyntax : CeExpectedStatement, pos);
        }
    }
    if (stmt) block.push_back(std::move(stmt));
    --nesting_;
}

namespace {

// The argument list of a call target, or null when the target is not a call.
ExprList* ArgumentsOf(Expr& target, bool*& hasArgs) {
    if (auto* name = NodeAs<NameExpr>(&target)) return hasArgs = &name->hasArgs, &name->args;
    if (auto* member = NodeAs<MemberExpr>(&target)) return hasArgs = &member->hasArgs, &member->args;
    return nullptr;
}

ExprPtr InParentheses(ExprPtr inner) {
    auto paren = std::make_unique<ParenExpr>();
    paren->pos = inner->pos;
    paren->inner = std::move(inner);
    return paren;
}

}  // namespace

// assign -> ['Set'] chain '=' expr;  call -> chain [args] | 'Call' chain
// In a call statement without Call, "Name (x)" passes x by value, as the parentheses make it an
// expression; more than one argument in parentheses is an error there.
StmtPtr Parser::ParseAssignOrCall(SourcePos pos, bool isSet, bool isCall) {
    ExprPtr target = isCall && Is(Tok::LParen) ? ParseParenthesisedCallee() : ParseChain();
    if (!isCall && Accept(Tok::Equal)) {
        auto stmt = Node<AssignStmt>(pos);
        stmt->target = std::move(target);
        stmt->value = ParseExpression();
        stmt->isSet = isSet;
        return stmt;
    }
    if (isSet) ThrowCompile(CeExpectedEqual, Cur().pos);
    bool* hasArgs = nullptr;
    ExprList* args = ArgumentsOf(*target, hasArgs);
    if (!isCall && args && *hasArgs) {
        if (args->size() > 1) ThrowCompile(CeCannotUseParentheses, pos);
        if (args->size() == 1) (*args)[0] = InParentheses(std::move((*args)[0]));
    }
    if (!AtStatementEnd()) {
        // A call without parentheses: the arguments follow the name.
        if (!args || isCall || (*hasArgs && args->size() != 1))
            ThrowCompile(CeExpectedEndOfStatement, Cur().pos);
        if (*hasArgs && !Is(Tok::Comma)) {
            // "Name (a) + b": the parenthesised part begins the first argument.
            pendingPrimary_ = std::move(args->front());
            args->clear();
        }
        *hasArgs = true;
        if (!args->empty()) Expect(Tok::Comma, CeExpectedEndOfStatement);
        ParseArgumentList(*args, Tok::NewLine);
    }
    auto stmt = Node<CallStmt>(pos);
    stmt->call = std::move(target);
    return stmt;
}

// callee -> '(' chain ')' [args] {members}   after Call: "Call (f) (x)"
ExprPtr Parser::ParseParenthesisedCallee() {
    Expect(Tok::LParen, CeExpectedLParen);
    ExprPtr callee = Is(Tok::LParen) ? ParseParenthesisedCallee() : ParseChain();
    Expect(Tok::RParen, CeExpectedRParen);
    bool* hasArgs = nullptr;
    ExprList* args = ArgumentsOf(*callee, hasArgs);
    if (Is(Tok::LParen) && args && !*hasArgs) {
        *hasArgs = true;
        ParseArguments(*args);
    }
    return ParseMembers(std::move(callee));
}

// if -> 'If' expr 'Then' NEWLINE block {'ElseIf' expr 'Then' block} ['Else' block] 'End' 'If'
//     | 'If' expr 'Then' inlinestats ['Else' inlinestats] ['End' 'If']
StmtPtr Parser::ParseIf(SourcePos pos) {
    auto stmt = Node<IfStmt>(pos);
    IfStmt::Arm first;
    first.condition = ParseExpression();
    ExpectKw(Kw::Then, CeExpectedThen);
    if (!Is(Tok::NewLine) && !Is(Tok::End)) {
        ParseInlineStatements(first.body);
        stmt->arms.push_back(std::move(first));
        if (AcceptKw(Kw::Else)) ParseInlineStatements(stmt->elseBody);
        if (AtInlineEndIf()) at_ += 2;
        return stmt;
    }
    first.body = ParseBlock();
    stmt->arms.push_back(std::move(first));
    while (AcceptKw(Kw::ElseIf)) {
        IfStmt::Arm arm;
        arm.condition = ParseExpression();
        ExpectKw(Kw::Then, CeExpectedThen);
        arm.body = ParseBlock();
        stmt->arms.push_back(std::move(arm));
    }
    if (AcceptKw(Kw::Else)) stmt->elseBody = ParseBlock();
    ExpectKw(Kw::End, CeExpectedEnd);
    ExpectKw(Kw::If, CeExpectedIf);
    return stmt;
}

// inlinestats -> statement {':' statement}   up to 'Else' or the end of the line
void Parser::ParseInlineStatements(Block& block) {
    while (true) {
        while (Accept(Tok::Colon)) {
        }
        if (Is(Tok::NewLine) || Is(Tok::End) || IsKw(Kw::Else) || AtInlineEndIf()) return;
        ParseStatement(block);
        if (!AtStatementEnd()) ThrowCompile(CeExpectedEndOfStatement, Cur().pos);
    }
}

// select -> 'Select' 'Case' expr NEWLINE {'Case' casetest {',' casetest} block} ['Case' 'Else' block] 'End'
// 'Select'
StmtPtr Parser::ParseSelect(SourcePos pos) {
    ExpectKw(Kw::Case, CeExpectedCase);
    auto stmt = Node<SelectStmt>(pos);
    stmt->subject = ParseExpression();
    EndOfStatement();
    SkipLineBreaks();
    while (AcceptKw(Kw::Case)) {
        if (AcceptKw(Kw::Else)) {
            stmt->hasElse = true;
            stmt->elseBody = ParseBlock();
            break;
        }
        SelectStmt::Arm arm;
        do {
            arm.tests.push_back(ParseCaseTest());
        } while (Accept(Tok::Comma));
        arm.body = ParseBlock();
        stmt->arms.push_back(std::move(arm));
    }
    ExpectKw(Kw::End, CeExpectedEnd);
    ExpectKw(Kw::Select, CeExpectedSelect);
    return stmt;
}

// casetest -> 'Is' ('=' | '<>' | '<' | '>' | '<=' | '>=') expr | expr ['To' expr]
SelectStmt::Test Parser::ParseCaseTest() {
    SelectStmt::Test test;
    if (AcceptKw(Kw::Is)) {
        test.kind = SelectStmt::Test::Kind::Is;
        switch (Take().kind) {
            case Tok::Equal:
                test.op = BinaryOp::Equal;
                break;
            case Tok::NotEqual:
                test.op = BinaryOp::NotEqual;
                break;
            case Tok::Less:
                test.op = BinaryOp::Less;
                break;
            case Tok::Greater:
                test.op = BinaryOp::Greater;
                break;
            case Tok::LessEqual:
                test.op = BinaryOp::LessEqual;
                break;
            case Tok::GreaterEqual:
                test.op = BinaryOp::GreaterEqual;
                break;
            default:
                ThrowCompile(CeSyntax, text_.tokens[at_ - 1].pos);
        }
        test.low = ParseExpression();
        return test;
    }
    test.low = ParseExpression();
    if (AcceptKw(Kw::To)) {
        test.kind = SelectStmt::Test::Kind::Range;
        test.high = ParseExpression();
    }
    return test;
}

// loopvar -> name
ExprPtr Parser::ParseLoopVariable() {
    if (!Is(Tok::Identifier)) ThrowCompile(CeInvalidForVariable, Cur().pos);
    return UseName(Take());
}

// forbody -> NEWLINE block 'Next' [name]
Block Parser::ParseForBody() {
    ++forDepth_;
    Block body = ParseBlock();
    --forDepth_;
    ExpectKw(Kw::Next, CeExpectedNext);
    if (Is(Tok::Identifier)) ++at_;
    return body;
}

// for -> 'For' name '=' expr 'To' expr ['Step' expr] NEWLINE block 'Next'
StmtPtr Parser::ParseFor(SourcePos pos) {
    auto stmt = Node<ForStmt>(pos);
    stmt->counter = ParseLoopVariable();
    Expect(Tok::Equal, CeExpectedEqual);
    stmt->from = ParseExpression();
    ExpectKw(Kw::To, CeExpectedTo);
    stmt->to = ParseExpression();
    if (IsWord("step")) {
        ++at_;
        stmt->step = ParseExpression();
    }
    stmt->body = ParseForBody();
    return stmt;
}

// foreach -> 'For' 'Each' name 'In' expr NEWLINE block 'Next'
StmtPtr Parser::ParseForEach(SourcePos pos) {
    ++at_;
    auto stmt = Node<ForEachStmt>(pos);
    stmt->element = ParseLoopVariable();
    ExpectKw(Kw::In, CeExpectedIn);
    stmt->group = ParseExpression();
    stmt->body = ParseForBody();
    return stmt;
}

// do -> 'Do' [('While' | 'Until') expr] NEWLINE block 'Loop' [('While' | 'Until') expr]
StmtPtr Parser::ParseDo(SourcePos pos) {
    auto stmt = Node<DoStmt>(pos);
    if (IsKw(Kw::While) || IsKw(Kw::Until)) {
        stmt->until = Take().keyword == Kw::Until;
        stmt->condition = ParseExpression();
    } else if (!Is(Tok::NewLine) && !Is(Tok::Colon)) {
        ThrowCompile(CeExpectedWhileUntilEnd, Cur().pos);
    }
    ++doDepth_;
    stmt->body = ParseBlock();
    --doDepth_;
    ExpectKw(Kw::Loop, CeExpectedLoop);
    if (IsKw(Kw::While) || IsKw(Kw::Until)) {
        if (stmt->condition) ThrowCompile(CeExpectedEndOfStatement, Cur().pos);
        stmt->until = Take().keyword == Kw::Until;
        stmt->testAtEnd = true;
        stmt->condition = ParseExpression();
    }
    return stmt;
}

// while -> 'While' expr NEWLINE block 'Wend'
StmtPtr Parser::ParseWhile(SourcePos pos) {
    auto stmt = Node<DoStmt>(pos);
    stmt->isWhileWend = true;
    stmt->condition = ParseExpression();
    stmt->body = ParseBlock();
    ExpectKw(Kw::Wend, CeExpectedWend);
    return stmt;
}

// with -> 'With' expr NEWLINE block 'End' 'With'
StmtPtr Parser::ParseWith(SourcePos pos) {
    auto stmt = Node<WithStmt>(pos);
    stmt->object = ParseExpression();
    stmt->slot = NewSlot();
    withSlots_.push_back(stmt->slot);
    stmt->body = ParseBlock();
    withSlots_.pop_back();
    ExpectKw(Kw::End, CeExpectedEnd);
    ExpectKw(Kw::With, CeExpectedWith);
    return stmt;
}

// dim -> ('Dim' | 'Public' | 'Private') name ['(' [expr {',' expr}] ')'] {',' ...}
StmtPtr Parser::ParseDim(SourcePos pos) {
    auto stmt = Node<DimStmt>(pos);
    do {
        const Token& name = ExpectIdentifierToken();
        Declare(name);
        if (!Accept(Tok::LParen)) continue;
        // Only an array needs a statement: a scalar's declaration is complete here.
        Dimension item;
        item.isArray = true;
        if (!Is(Tok::RParen)) {
            do {
                item.bounds.push_back(ParseExpression());
            } while (Accept(Tok::Comma));
        }
        Expect(Tok::RParen, CeExpectedRParen);
        item.target = UseName(name);
        stmt->items.push_back(std::move(item));
    } while (Accept(Tok::Comma));
    if (stmt->items.empty()) return nullptr;
    return stmt;
}

// redim -> 'ReDim' ['Preserve'] name '(' expr {',' expr} ')' {',' ...}
StmtPtr Parser::ParseReDim(SourcePos pos) {
    auto stmt = Node<ReDimStmt>(pos);
    if (IsWord("preserve")) {
        ++at_;
        stmt->preserve = true;
    }
    do {
        Dimension item;
        // ReDim reaches a visible variable of the name, and declares one where there is none.
        const Token& identifier = ExpectIdentifierToken();
        scope_->reDimmed.insert(LowerOf(identifier));
        auto name = UseName(identifier);
        Expect(Tok::LParen, CeExpectedLParen);
        do {
            item.bounds.push_back(ParseExpression());
        } while (Accept(Tok::Comma));
        Expect(Tok::RParen, CeExpectedRParen);
        item.isArray = true;
        item.target = std::move(name);
        stmt->items.push_back(std::move(item));
    } while (Accept(Tok::Comma));
    return stmt;
}

// erase -> 'Erase' name {',' name}
StmtPtr Parser::ParseErase(SourcePos pos) {
    auto stmt = Node<EraseStmt>(pos);
    do {
        stmt->targets.push_back(ParseLoopVariable());
    } while (Accept(Tok::Comma));
    return stmt;
}

// const -> 'Const' name '=' literal {',' name '=' literal}
void Parser::ParseConst() {
    do {
        const SourcePos pos = Cur().pos;
        const QString name = ExpectIdentifier();
        Expect(Tok::Equal, CeExpectedEqual);
        vb::Variant value = ParseConstantValue();
        const QString lower = name.toLower();
        if (scope_->constants.contains(lower) || scope_->locals.Contains(lower))
            ThrowCompile(CeNameRedefined, pos);
        scope_->constants.insert(lower, value);
        if (!scope_->proc && !inside_) unit_->constants.emplace_back(lower, std::move(value));
    } while (Accept(Tok::Comma));
}

// onerror -> 'On' 'Error' ('Resume' 'Next' | 'GoTo' '0')
StmtPtr Parser::ParseOnError(SourcePos pos) {
    if (!IsWord("error")) ThrowCompile(CeSyntax, Cur().pos);
    ++at_;
    auto stmt = Node<OnErrorStmt>(pos);
    if (IsWord("resume")) {
        ++at_;
        ExpectKw(Kw::Next, CeSyntax);
        stmt->resumeNext = true;
    } else if (IsWord("goto")) {
        ++at_;
        if (!Is(Tok::Literal) || !LiteralOf(Cur()).value.IsNumericKind() || LiteralOf(Cur()).text != u"0")
            ThrowCompile(CeSyntax, Cur().pos);
        ++at_;
    } else {
        ThrowCompile(CeSyntax, Cur().pos);
    }
    return stmt;
}

// exit -> 'Exit' ('Do' | 'For' | 'Function' | 'Sub' | 'Property')
StmtPtr Parser::ParseExit(SourcePos pos) {
    auto stmt = Node<ExitStmt>(pos);
    const Kw what = Cur().kind == Tok::Keyword ? Take().keyword : Kw::None;
    const Procedure* proc = scope_->proc;
    switch (what) {
        case Kw::Do:
            if (doDepth_ == 0) ThrowCompile(CeInvalidExit, pos);
            stmt->flow = Flow::ExitDo;
            break;
        case Kw::For:
            if (forDepth_ == 0) ThrowCompile(CeInvalidExit, pos);
            stmt->flow = Flow::ExitFor;
            break;
        case Kw::Function:
        case Kw::Sub:
            if (!proc || proc->kind != (what == Kw::Function ? ProcKind::Function : ProcKind::Sub))
                ThrowCompile(CeInvalidExit, pos);
            stmt->flow = Flow::ExitProc;
            break;
        case Kw::None:
            if (IsWord("property") && proc && proc->kind >= ProcKind::PropertyGet) {
                ++at_;
                stmt->flow = Flow::ExitProc;
                break;
            }
            [[fallthrough]];
        default:
            ThrowCompile(CeSyntax, pos);
    }
    return stmt;
}

}  // namespace vbs
