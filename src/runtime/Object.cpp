#include "runtime/Object.h"

#include "runtime/VbError.h"

namespace vb {

namespace {

// A hash of a name that two names equal without regard to case share: each unit case-folded as
// that comparison folds it. 0 (which matches every name) for a name with a surrogate, whose
// folding goes by pairs.
uint32_t FoldedHash(QStringView name) {
    uint32_t hash = 2166136261u;
    for (const QChar unit : name) {
        if (unit.isSurrogate()) return 0;
        hash = (hash ^ unit.toCaseFolded().unicode()) * 16777619u;
    }
    return hash | 1u;
}

}  // namespace

int HostObject::MemberId(QStringView name) const {
    // Only the names that can match, by their length and folded hash, are compared in full.
    const uint32_t hash = FoldedHash(name);
    for (size_t i = 0; i < members_.size(); ++i) {
        const Member& member = members_[i];
        if (member.name.size() == name.size() && (member.hash == hash || !hash || !member.hash) &&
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
    members_.push_back(Member{name, FoldedHash(name), std::move(get), std::move(set), {}, 0});
}

void HostObject::AddMethod(const QString& name, int argumentCount, Method method) {
    members_.push_back(Member{name, FoldedHash(name), {}, {}, std::move(method), argumentCount});
}

}  // namespace vb
