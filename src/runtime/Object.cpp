#include "runtime/Object.h"

#include "runtime/VbError.h"

namespace vb {

int HostObject::MemberId(QStringView name) const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (name.compare(members_[i].name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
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
    members_.push_back(Member{name.toLower(), std::move(get), std::move(set), {}, 0});
}

void HostObject::AddMethod(const QString& name, int argumentCount, Method method) {
    members_.push_back(Member{name.toLower(), {}, {}, std::move(method), argumentCount});
}

}  // namespace vb
