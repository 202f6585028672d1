#include "runtime/Object.h"

#include "runtime/VbError.h"

namespace vb {

namespace {

// The first unit of a name, case-folded as the comparison without regard to case folds it; 0 where
// it decides nothing (an empty name, a surrogate).
char16_t FoldedFirst(QStringView name) {
    if (name.isEmpty() || name.front().isSurrogate()) return 0;
    return name.front().toCaseFolded().unicode();
}

}  // namespace

int HostObject::MemberId(QStringView name) const {
    // Only the names that can match, by their length and first letter, are compared in full.
    const char16_t first = FoldedFirst(name);
    for (size_t i = 0; i < members_.size(); ++i) {
        const Member& member = members_[i];
        if (member.name.size() == name.size() && (member.folded == first || !first || !member.folded) &&
            name.compare(member.name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

Variant HostObject::Invoke(int memberId, std::span<Variant> args) {
    if (memberId < 0 || memberId >= static_cast<int>(members_.size())) Raise(ErrObjectDoesntSupport);
    const Member& member = members_[static_cast<size_t>(memberId)];
    if (member.method) {
        if (static_cast<int>(args.size()) != member.argumentCount) Raise(ErrWrongNumberOfArguments);
        return member.method(args);
    }
    if (!member.get) Raise(ErrObjectDoesntSupport);
    if (args.empty()) return member.get();
    // Arguments after a property go to the default member of the object it gives: m.SubMatches(0).
    const Variant value = member.get();
    if (!value.IsObject() || !value.AsObject()) Raise(ErrWrongNumberOfArguments);
    const int id = value.AsObject()->DefaultMemberId();
    if (id < 0) Raise(ErrWrongNumberOfArguments);
    return value.AsObject()->Invoke(id, args);
}

void HostObject::Assign(int memberId, std::span<Variant> args, const Variant& value) {
    if (memberId < 0 || memberId >= static_cast<int>(members_.size())) Raise(ErrObjectDoesntSupport);
    const Member& member = members_[static_cast<size_t>(memberId)];
    if (!member.set) Raise(ErrObjectDoesntSupport);
    if (!args.empty()) Raise(ErrWrongNumberOfArguments);
    member.set(value);
}

void HostObject::AddProperty(const QString& name, Getter get, Setter set) {
    members_.push_back(Member{name, FoldedFirst(name), std::move(get), std::move(set), {}, 0});
}

void HostObject::AddMethod(const QString& name, int argumentCount, Method method) {
    members_.push_back(Member{name, FoldedFirst(name), {}, {}, std::move(method), argumentCount});
}

}  // namespace vb
