#pragma once
// An instance of a class of the scripts: its fields, and its members reached through the engine
// that compiled the class.
#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "script/Unit.h"

namespace vbs {

class Engine;
struct LoadedUnit;

class ClassInstance final : public vb::Object {
  public:
    // `terminated`: Class_Terminate has run (or is running) for these fields; it does not run again.
    ClassInstance(Engine& engine, const ClassDef& def, const LoadedUnit& unit,
                  std::vector<vb::Variant> fields, bool terminated = false);
    ~ClassInstance() override;
    ClassInstance(const ClassInstance&) = delete;
    ClassInstance& operator=(const ClassInstance&) = delete;

    QString TypeName() const override { return def_.name; }
    // Only public members are reached from outside the class.
    int MemberId(QStringView name) const override;
    int DefaultMemberId() const override { return def_.defaultMember; }
    vb::Variant Invoke(int memberId, std::span<vb::Variant> args) override;
    void Assign(int memberId, std::span<vb::Variant> args, const vb::Variant& value) override;

    const ClassDef& Def() const { return def_; }
    const LoadedUnit& Unit() const { return unit_; }
    vb::Variant& Field(int32_t index) { return fields_[static_cast<size_t>(index)]; }
    // The engine, which must not have been reset since the instance was made (else error 424).
    Engine& Owner() const;

  private:
    Engine& engine_;
    std::weak_ptr<void> life_;
    const ClassDef& def_;
    const LoadedUnit& unit_;
    std::vector<vb::Variant> fields_;
    bool terminated_;
};

}  // namespace vbs
