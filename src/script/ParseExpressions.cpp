#include "runtime/VbError.h"
#include "script/Builtins.h"
#include "script/Operators.h"
#include "script/ParserImpl.h"

namespace vbs {

namespace {

struct BinaryOperator {
    int level;  // precedence, 0 the loosest
    BinaryFn fn;
    BinaryOp op;
};

// Level 5 is Not; the levels past the binary operators are unary.
constexpr int kNotLevel = 5;

// The binary operator the token stands for, or null.
const BinaryOperator* OperatorOf(const Token& token) {
    static const BinaryOperator kImp{0, OpImp, BinaryOp::Other}, kEqv{1, OpEqv, BinaryOp::Other},
        kXor{2, OpXor, BinaryOp::Other}, kOr{3, OpOr, BinaryOp::Other}, kAnd{4, OpAnd, BinaryOp::Other},
        kEqual{6, OpEqual, BinaryOp::Equal}, kNotEqual{6, OpNotEqual, BinaryOp::NotEqual},
        kLess{6, OpLess, BinaryOp::Less}, kGreater{6, OpGreater, BinaryOp::Greater},
        kLessEqual{6, OpLessEqual, BinaryOp::LessEqual},
        kGreaterEqual{6, OpGreaterEqual, BinaryOp::GreaterEqual}, kIs{6, nullptr, BinaryOp::Other},
        kConcat{7, OpConcat, BinaryOp::Other}, kAdd{8, OpAdd, BinaryOp::Add},
        kSubtract{8, OpSubtract, BinaryOp::Subtract}, kMod{9, OpMod, BinaryOp::Mod},
        kIntDivide{10, OpIntDivide, BinaryOp::IntDivide}, kMultiply{11, OpMultiply, BinaryOp::Multiply},
        kDivide{11, OpDivide, BinaryOp::Divide};
    switch (token.kind) {
        case Tok::Keyword:
            switch (token.keyword) {
                case Kw::Imp:
                    return &kImp;
                case Kw::Eqv:
                    return &kEqv;
                case Kw::Xor:
                    return &kXor;
                case Kw::Or:
                    return &kOr;
                case Kw::And:
                    return &kAnd;
                case Kw::Is:
                    return &kIs;
                case Kw::Mod:
                    return &kMod;
                default:
                    return nullptr;
            }
        case Tok::Equal:
            return &kEqual;
        case Tok::NotEqual:
            return &kNotEqual;
        case Tok::Less:
            return &kLess;
        case Tok::Greater:
            return &kGreater;
        case Tok::LessEqual:
            return &kLessEqual;
        case Tok::GreaterEqual:
            return &kGreaterEqual;
        case Tok::Ampersand:
            return &kConcat;
        case Tok::Plus:
            return &kAdd;
        case Tok::Minus:
            return &kSubtract;
        case Tok::Backslash:
            return &kIntDivide;
        case Tok::Star:
            return &kMultiply;
        case Tok::Slash:
            return &kDivide;
        default:
            return nullptr;
    }
}

// -literal is folded into the literal, so that constants and negative numbers cost nothing.
ExprPtr Negate(ExprPtr operand, SourcePos pos) {
    if (auto* literal = NodeAs<LiteralExpr>(operand.get())) {
        try {
            literal->value = OpNegate(literal->value);
            literal->pos = pos;
            return operand;
        } catch (const vb::Error&) {
            // left to fail at run time
        }
    }
    auto node = Node<UnaryExpr>(pos);
    node->fn = OpNegate;
    node->operand = std::move(operand);
    return node;
}

// Parentheses around an operand only group it: the operator takes the inner expression, which
// the evaluator reaches without a virtual call.
ExprPtr Ungrouped(ExprPtr operand) {
    while (operand->shape == Shape::Other) {
        auto* paren = NodeAs<ParenExpr>(operand.get());
        if (!paren) break;
        ExprPtr inner = std::move(paren->inner);
        operand = std::move(inner);
    }
    return operand;
}

bool HasArguments(const Expr& e) {
    if (const auto* name = NodeAs<const NameExpr>(&e)) return name->hasArgs;
    if (const auto* member = NodeAs<const MemberExpr>(&e)) return member->hasArgs;
    return NodeAs<const IndexExpr>(&e) != nullptr;
}

}  // namespace

// expr -> imp
ExprPtr Parser::ParseExpression() {
    EnterNesting();
    ExprPtr e = ParseBinaryLevel(0);
    --nesting_;
    return e;
}

// imp -> eqv {'Imp' eqv}; eqv -> xor {'Eqv' xor}; xor -> or {'Xor' or}; or -> and {'Or' and};
// and -> not {'And' not}; compare -> concat {compop concat}; concat -> add {'&' add};
// add -> mod {('+' | '-') mod}; mod -> intdiv {'Mod' intdiv}; intdiv -> mul {'\' mul}; mul -> unary {('*' |
// '/') unary}
// Each level's operators group to the left: a right operand is read at the next tighter level.
ExprPtr Parser::ParseBinaryLevel(int level) {
    ExprPtr left = level <= kNotLevel ? ParseNot() : ParseUnary();
    while (const BinaryOperator* found = OperatorOf(Cur())) {
        if (found->level < level) break;
        const SourcePos pos = Take().pos;
        ExprPtr right = ParseBinaryLevel(found->level + 1);
        if (!found->fn) {
            auto node = Node<IsExpr>(pos);
            node->left = std::move(left);
            node->right = std::move(right);
            left = std::move(node);
        } else {
            auto node = Node<BinaryExpr>(pos);
            node->fn = found->fn;
            node->op = found->op;
            node->left = Ungrouped(std::move(left));
            node->right = Ungrouped(std::move(right));
            binaries_.push_back(node.get());
            left = std::move(node);
        }
    }
    return left;
}

// not -> 'Not' not | compare
ExprPtr Parser::ParseNot() {
    if (!IsKw(Kw::Not)) return ParseBinaryLevel(kNotLevel + 1);
    const SourcePos pos = Take().pos;
    EnterNesting();
    auto node = Node<UnaryExpr>(pos);
    node->fn = OpNot;
    node->operand = ParseNot();
    --nesting_;
    return node;
}

// unary -> 'Not' not | power   (Not may stand as the operand of any operator: "True <> Not True")
ExprPtr Parser::ParseUnary() {
    if (IsKw(Kw::Not)) return ParseNot();
    return ParsePower();
}

// power -> signed {'^' signed}   (a sign binds tighter than '^': -3^2 is 9)
ExprPtr Parser::ParsePower() {
    ExprPtr left = ParseSigned();
    while (Is(Tok::Caret)) {
        const SourcePos pos = Take().pos;
        auto node = Node<BinaryExpr>(pos);
        node->fn = OpPower;
        node->left = std::move(left);
        node->right = ParseSigned();
        left = std::move(node);
    }
    return left;
}

// signed -> ('-' | '+') signed | postfix
ExprPtr Parser::ParseSigned() {
    if (Is(Tok::Minus) || Is(Tok::Plus)) {
        const Token sign = Take();
        EnterNesting();
        ExprPtr operand = ParseSigned();
        --nesting_;
        return sign.kind == Tok::Minus ? Negate(std::move(operand), sign.pos) : std::move(operand);
    }
    return ParsePostfix();
}

// postfix -> primary {'.' member ['(' args ')']}
ExprPtr Parser::ParsePostfix() { return ParseMembers(ParsePrimary()); }

// primary -> literal | 'True' | 'False' | 'Empty' | 'Null' | 'Nothing' | '(' expr ')' | name ['(' args ')'] |
// '.' member | 'New' name | 'Me'
ExprPtr Parser::ParsePrimary() {
    if (pendingPrimary_) return std::move(pendingPrimary_);
    const SourcePos pos = Cur().pos;
    auto literal = [&](vb::Variant value) {
        ++at_;
        auto node = Node<LiteralExpr>(pos);
        node->value = std::move(value);
        return node;
    };
    switch (Cur().kind) {
        case Tok::Literal:
            return literal(LiteralOf(Cur()).value);
        case Tok::Identifier:
            return ParseNameExpr();
        case Tok::Dot:
            return MakeWithMember(pos);
        case Tok::LParen: {
            ++at_;
            auto node = Node<ParenExpr>(pos);
            node->inner = ParseExpression();
            Expect(Tok::RParen, CeExpectedRParen);
            return node;
        }
        case Tok::Keyword:
            switch (Cur().keyword) {
                case Kw::New: {
                    ++at_;
                    auto node = Node<NewExpr>(pos);
                    const Token& name = ExpectIdentifierToken();
                    node->name = SpellingOf(name);
                    node->ext = External(NameOf(name));
                    return node;
                }
                case Kw::Me:
                    ++at_;
                    return Node<MeExpr>(pos);
                case Kw::True:
                    return literal(vb::Variant(true));
                case Kw::False:
                    return literal(vb::Variant(false));
                case Kw::Empty:
                    return literal(vb::Variant());
                case Kw::Null:
                    return literal(vb::Variant::Null());
                case Kw::Nothing:
                    return literal(vb::Variant::Nothing());
                default:
                    break;
            }
            break;
        default:
            break;
    }
    ThrowCompile(CeExpectedExpression, pos);
}

// chain -> (name ['(' args ')'] | '.' member | 'Me') {'.' member ['(' args ')']}   (the start of a statement)
ExprPtr Parser::ParseChain() {
    if (Is(Tok::Dot)) return ParseMembers(MakeWithMember(Cur().pos));
    if (IsKw(Kw::Me)) return ParseMembers(Node<MeExpr>(Take().pos));
    if (!Is(Tok::Identifier)) ThrowCompile(CeExpectedIdentifier, Cur().pos);
    return ParseMembers(ParseNameExpr());
}

ExprPtr Parser::ParseNameExpr() {
    auto name = UseName(Take());
    if (Is(Tok::LParen)) {
        name->hasArgs = true;
        ParseArguments(name->args);
    }
    return name;
}

std::unique_ptr<NameExpr> Parser::UseName(const Token& identifier) {
    auto name = Node<NameExpr>(identifier.pos);
    name->name = SpellingOf(identifier);
    uses_.push_back({name.get(), identifier.index, scope_});
    return name;
}

// Outside any With the member compiles and fails when it runs (error 505).
ExprPtr Parser::MakeWithMember(SourcePos pos) {
    ++at_;
    auto member = Node<MemberExpr>(pos);
    member->withSlot = withSlots_.empty() ? -1 : withSlots_.back();
    member->name = ExpectMemberName();
    if (Is(Tok::LParen)) {
        member->hasArgs = true;
        ParseArguments(member->args);
    }
    return member;
}

// members -> {'.' member ['(' args ')'] | '(' args ')'}   (indices only after a call or an element)
ExprPtr Parser::ParseMembers(ExprPtr object) {
    // A dot after blanks begins a With member of its own ("Echo .Count"), not a member of the object.
    while ((Is(Tok::Dot) && !Cur().blankBefore) || (Is(Tok::LParen) && HasArguments(*object))) {
        if (Is(Tok::LParen)) {
            auto index = Node<IndexExpr>(Cur().pos);
            ParseArguments(index->args);
            index->target = std::move(object);
            object = std::move(index);
            continue;
        }
        auto member = Node<MemberExpr>(Take().pos);
        member->object = std::move(object);
        member->name = ExpectMemberName();
        if (Is(Tok::LParen)) {
            member->hasArgs = true;
            ParseArguments(member->args);
        }
        object = std::move(member);
    }
    return object;
}

// args -> '(' [arg {',' arg}] ')';  arg -> [expr]   (an argument left out: "FormatCurrency(x,,,-1)")
void Parser::ParseArguments(ExprList& args) {
    Expect(Tok::LParen, CeExpectedLParen);
    if (Accept(Tok::RParen)) return;
    ParseArgumentList(args, Tok::RParen);
    Expect(Tok::RParen, CeExpectedRParen);
}

// arglist -> arg {',' arg}   up to `closing`; an empty place stands for a missing argument
void Parser::ParseArgumentList(ExprList& args, Tok closing) {
    do {
        if (Is(Tok::Comma) || Is(closing) || (closing == Tok::NewLine && AtStatementEnd())) {
            auto missing = Node<LiteralExpr>(Cur().pos);
            missing->value = vb::Variant(MissingArgument());
            args.push_back(std::move(missing));
        } else {
            args.push_back(ParseExpression());
        }
    } while (Accept(Tok::Comma));
}

// literal -> ['-' | '+'] (number | string | date | 'True' | 'False' | 'Empty' | 'Null' | 'Nothing')
vb::Variant Parser::ParseConstantValue() {
    const SourcePos pos = Cur().pos;
    ExprPtr e = ParseExpression();
    if (auto* paren = NodeAs<ParenExpr>(e.get())) e = std::move(paren->inner);
    auto* literal = NodeAs<LiteralExpr>(e.get());
    if (!literal) ThrowCompile(CeExpectedLiteral, pos);
    return literal->value;
}

}  // namespace vbs
