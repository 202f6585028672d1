// VBScript's Err object: the engine's ErrState seen through the host-object interface.
#include <array>

#include "runtime/Conversions.h"
#include "script/Engine.h"

namespace vbs {

namespace {

enum Member : int { Number, Description, Source, Clear, Raise, HelpFile, HelpContext };

constexpr std::array<const char*, 7> kMemberNames = {"number", "description", "source",     "clear",
                                                     "raise",  "helpfile",    "helpcontext"};

class ErrObject final : public vb::Object {
  public:
    explicit ErrObject(ErrState& state) : state_(state) {}

    QString TypeName() const override { return QStringLiteral("ErrObject"); }

    int MemberId(QStringView name) const override {
        for (size_t i = 0; i < kMemberNames.size(); ++i)
            if (name.compare(QLatin1String(kMemberNames[i]), Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    }

    vb::Variant Invoke(int memberId, std::span<vb::Variant> args) override {
        const bool property = memberId != Clear && memberId != Raise;
        if (property && !args.empty()) vb::Raise(vb::ErrWrongNumberOfArguments);
        switch (memberId) {
            case Number:
                return vb::Variant(state_.number);
            case Description:
                return vb::Variant(state_.description);
            case Source:
                return vb::Variant(state_.source);
            case HelpFile:
                return vb::Variant(QString());
            case HelpContext:
                return vb::Variant(int32_t{0});
            case Clear:
                if (!args.empty()) vb::Raise(vb::ErrWrongNumberOfArguments);
                state_.Clear();
                return {};
            case Raise:
                RaiseFrom(args);
        }
        vb::Raise(vb::ErrObjectDoesntSupport);
    }

    void Assign(int memberId, std::span<vb::Variant> args, const vb::Variant& value) override {
        if (!args.empty()) vb::Raise(vb::ErrWrongNumberOfArguments);
        switch (memberId) {
            case Number:
                state_.number = vb::CLng(value);
                return;
            case Description:
                state_.description = vb::CStr(value);
                return;
            case Source:
                state_.source = vb::CStr(value);
                return;
            case HelpFile:
            case HelpContext:
                return;
            default:
                vb::Raise(vb::ErrObjectDoesntSupport);
        }
    }

  private:
    // Err.Raise number [, source [, description [, helpfile, helpcontext]]]
    [[noreturn]] static void RaiseFrom(std::span<vb::Variant> args) {
        if (args.empty() || args.size() > 5) vb::Raise(vb::ErrWrongNumberOfArguments);
        const int32_t number = vb::CLng(args[0]);
        const auto text = [&](size_t i) {
            return i < args.size() && !args[i].IsEmpty() ? vb::CStr(args[i]) : QString();
        };
        QString description = text(2);
        if (description.isEmpty()) description = vb::StandardDescription(number);
        if (description.isEmpty()) description = QStringLiteral("Unknown runtime error");
        QString source = text(1);
        if (source.isEmpty()) source = RuntimeSource();
        throw vb::Error(number, description, source);
    }

    ErrState& state_;
};

}  // namespace

vb::ObjectRef MakeErrObject(ErrState& state) { return std::make_shared<ErrObject>(state); }

}  // namespace vbs
