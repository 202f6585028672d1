#pragma once
// A host object reached from scripts and by the system's own code through named members.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "runtime/Variant.h"

namespace vb {

class Object : public std::enable_shared_from_this<Object> {
  public:
    virtual ~Object() = default;

    // The class name that TypeName reports.
    virtual QString TypeName() const = 0;

    // The member's number for a name, compared without regard to letter case; -1 when there is none.
    // Numbers stay valid for the object's life, so a caller may resolve a name once and reuse it.
    virtual int MemberId(QStringView name) const = 0;

    // Property read or method call. Arguments may be written back (ByRef). Error 438 when the
    // member does not support it, 450 for a wrong number of arguments.
    virtual Variant Invoke(int memberId, std::span<Variant> args) = 0;

    // Property assignment; error 438 for a read-only member or a method.
    virtual void Assign(int memberId, std::span<Variant> args, const Variant& value) = 0;

    // The member that stands for the object where a value is wanted: "Value" unless the class says
    // otherwise; -1 when there is none.
    virtual int DefaultMemberId() const { return MemberId(u"Value"); }
};

// An Object whose members come from one registration table: each member a getter, an optional
// setter (none: read-only) or a method. Derived classes register their members once.
class HostObject : public Object {
  public:
    using Getter = std::function<Variant()>;
    using Setter = std::function<void(const Variant&)>;
    using Method = std::function<Variant(std::span<Variant>)>;

    int MemberId(QStringView name) const override;
    Variant Invoke(int memberId, std::span<Variant> args) override;
    void Assign(int memberId, std::span<Variant> args, const Variant& value) override;

  protected:
    void AddProperty(const QString& name, Getter get, Setter set = {});
    void AddMethod(const QString& name, int argumentCount, Method method);

  private:
    struct Member {
        QString name;   // as registered
        uint32_t hash;  // FoldedHash of the name
        Getter get;
        Setter set;
        Method method;
        int argumentCount = 0;
    };
    std::vector<Member> members_;
};

}  // namespace vb
