// Class blocks: their variables, methods and properties.
#include "runtime/Conversions.h"
#include "runtime/VbError.h"
#include "script/ParserImpl.h"

namespace vbs {

// classdecl -> 'Class' name NEWLINE {classmember (':' | NEWLINE)} 'End' 'Class'
void Parser::ParseClass() {
    ++at_;
    auto def = std::make_unique<ClassDef>();
    const Token& name = ExpectIdentifierToken();
    def->name = SpellingOf(name);
    // A class shares the global names with the procedures and variables of its text.
    NameFacts& facts = names_[static_cast<size_t>(NameOf(name))];
    if (std::exchange(facts.procedure, true) || facts.globalVariable) ThrowCompile(CeNameRedefined, name.pos);
    facts.klass = true;
    EndOfStatement();
    klass_ = def.get();
    while (true) {
        SkipLineBreaks();
        if (IsKw(Kw::End) || Is(Tok::End)) break;
        ParseClassMember(*def);
        EndOfStatement();
    }
    klass_ = nullptr;
    ExpectKw(Kw::End, CeExpectedEnd);
    ExpectKw(Kw::Class, CeExpectedClass);
    unit_->classes.push_back(std::move(def));
}

// classmember -> ['Public' ['Default'] | 'Private'] (procedure | fields) | 'Dim' fields
void Parser::ParseClassMember(ClassDef& def) {
    if (AcceptKw(Kw::Dim)) return ParseClassFields(def, true);
    bool isPublic = true, isDefault = false, visibility = false;
    if (AcceptKw(Kw::Public)) {
        visibility = true;
        if (IsWord("default")) ++at_, isDefault = true;
    } else if (AcceptKw(Kw::Private)) {
        visibility = true;
        isPublic = false;
    }
    if (AtProcedureStart()) return AddMethod(def, ParseProcedureText(), isPublic, isDefault);
    if (!visibility || isDefault) ThrowCompile(CeExpectedStatement, Cur().pos);
    ParseClassFields(def, isPublic);
}

// fields -> name ['(' [integer {',' integer}] ')'] {',' name ['(' ... ')']}
void Parser::ParseClassFields(ClassDef& def, bool isPublic) {
    do {
        const SourcePos pos = Cur().pos;
        ClassMember member;
        member.name = ExpectIdentifier();
        member.isPublic = isPublic;
        const QString lower = member.name.toLower();
        if (def.memberOfName.contains(lower)) ThrowCompile(CeNameRedefined, pos);
        if (Accept(Tok::LParen)) {
            member.isArray = true;
            while (!Is(Tok::RParen)) {
                const SourcePos boundPos = Cur().pos;
                try {
                    member.bounds.push_back(vb::CLng(ParseConstantValue()));
                } catch (const vb::Error&) {
                    ThrowCompile(CeExpectedInteger, boundPos);
                }
                if (!Accept(Tok::Comma)) break;
            }
            Expect(Tok::RParen, CeExpectedRParen);
        }
        member.field = def.fieldCount++;
        def.memberOfName.insert(lower, static_cast<int32_t>(def.members.size()));
        def.members.push_back(std::move(member));
    } while (Accept(Tok::Comma));
}

// The procedures of one name share a member: a Function or Sub, or Property Get, Let and Set.
void Parser::AddMethod(ClassDef& def, std::unique_ptr<Procedure> proc, bool isPublic, bool isDefault) {
    const QString lower = proc->name.toLower();
    auto found = def.memberOfName.constFind(lower);
    if (found == def.memberOfName.constEnd()) {
        found = def.memberOfName.insert(lower, static_cast<int32_t>(def.members.size()));
        ClassMember member;
        member.name = proc->name;
        member.isPublic = isPublic;
        def.members.push_back(std::move(member));
    }
    const int32_t index = *found;
    ClassMember& member = def.members[static_cast<size_t>(index)];
    member.isPublic = member.isPublic || isPublic;
    const Procedure** place = proc->kind == ProcKind::PropertyLet   ? &member.let
                              : proc->kind == ProcKind::PropertySet ? &member.set
                                                                    : &member.get;
    if (member.field >= 0 || *place) ThrowCompile(CeNameRedefined, proc->pos);
    if ((proc->kind == ProcKind::PropertyLet || proc->kind == ProcKind::PropertySet) && proc->params.empty())
        ThrowCompile(1054, proc->pos);
    *place = proc.get();
    if (isDefault) {
        if (def.defaultMember >= 0) ThrowCompile(CeMultipleDefaults, proc->pos);
        def.defaultMember = index;
    }
    const bool initialize = lower == u"class_initialize", terminate = lower == u"class_terminate";
    if ((initialize || terminate) && !proc->params.empty()) ThrowCompile(CeNoArgumentsAllowed, proc->pos);
    if (initialize) def.initialize = proc.get();
    if (terminate) def.terminate = proc.get();
    def.procedures.push_back(std::move(proc));
}

}  // namespace vbs
