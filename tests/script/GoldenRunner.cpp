#include "GoldenRunner.h"

#include <QFile>
#include <QRegularExpression>

#include "runtime/Conversions.h"
#include "runtime/Object.h"
#include "runtime/VbError.h"
#include "script/ScriptControl.h"

namespace vbs::golden {

namespace {

struct Expectation {
    int line = 0;
    QString text;
};

struct Expectations {
    std::vector<Expectation> output;
    int errorNumber = 0;
    int errorLine = 0;
};

Expectations ReadExpectations(const QString& text) {
    static const QRegularExpression output(QStringLiteral(R"('\s*expect:\s?(.*)$)"));
    static const QRegularExpression error(QStringLiteral(R"('\s*expect error:\s*(-?\d+))"));
    Expectations found;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < lines.size(); ++i) {
        if (const auto m = error.match(lines[i]); m.hasMatch()) {
            found.errorNumber = m.captured(1).toInt();
            found.errorLine = i + 1;
        } else if (const auto m2 = output.match(lines[i]); m2.hasMatch()) {
            found.output.push_back({i + 1, m2.captured(1).trimmed()});
        }
    }
    return found;
}

QString Show(const vb::Variant& value) {
    if (value.IsNull()) return QStringLiteral("Null");
    if (value.IsObject()) {
        const vb::ObjectRef& object = value.AsObject();
        if (!object) return QStringLiteral("Nothing");
        // An object with a default member shows its value, as Windows' Echo does.
        if (const int id = object->DefaultMemberId(); id >= 0) return Show(object->Invoke(id, {}));
        return object->TypeName();
    }
    if (value.IsArray()) return QStringLiteral("<array>");
    return vb::CStr(value);
}

// The runner's global procedures: Echo prints its arguments, ok records a check.
class Harness final : public vb::Object {
  public:
    explicit Harness(QTextStream* echo) : echo_(echo) {}
    QStringList echoed;
    std::vector<std::pair<bool, QString>> checks;

    QString TypeName() const override { return QStringLiteral("Harness"); }
    int MemberId(QStringView name) const override {
        if (name.compare(u"echo", Qt::CaseInsensitive) == 0) return 0;
        if (name.compare(u"ok", Qt::CaseInsensitive) == 0) return 1;
        return -1;
    }
    vb::Variant Invoke(int memberId, std::span<vb::Variant> args) override {
        if (memberId == 0) {
            QStringList parts;
            for (const vb::Variant& arg : args) parts << Show(arg);
            echoed << parts.join(u' ');
            if (echo_) *echo_ << echoed.back() << Qt::endl;
            return {};
        }
        if (args.size() != 2) vb::Raise(vb::ErrWrongNumberOfArguments);
        checks.emplace_back(!args[0].IsNull() && vb::CBool(args[0]), Show(args[1]));
        return {};
    }
    void Assign(int, std::span<vb::Variant>, const vb::Variant&) override {
        vb::Raise(vb::ErrObjectDoesntSupport);
    }

  private:
    QTextStream* echo_;
};

}  // namespace

Outcome RunScript(const QString& name, const QString& text, QTextStream* echo) {
    Outcome outcome;
    auto fail = [&](int line, const QString& what) {
        ++outcome.failed;
        outcome.failures << QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(what);
    };
    const Expectations expected = ReadExpectations(text);
    auto harness = std::make_shared<Harness>(echo);
    ScriptControl control;
    control.AddObject(QStringLiteral("Harness"), harness, true);
    int errorNumber = 0;
    try {
        control.AddCode(text);
    } catch (const vb::Error&) {
        const ScriptError& error = control.Error();
        errorNumber = error.Number;
        if (errorNumber != expected.errorNumber)
            fail(error.Line,
                 QStringLiteral("error %1: %2 [%3]").arg(error.Number).arg(error.Description, error.Text));
    }
    if (expected.errorNumber != 0) {
        if (errorNumber == expected.errorNumber)
            ++outcome.passed;
        else if (errorNumber == 0)
            fail(expected.errorLine, QStringLiteral("expected error %1").arg(expected.errorNumber));
    }
    for (const auto& [passed, message] : harness->checks) {
        if (passed)
            ++outcome.passed;
        else
            fail(0, QStringLiteral("not ok: ") + message);
    }
    const size_t count =
        std::max<size_t>(expected.output.size(), static_cast<size_t>(harness->echoed.size()));
    for (size_t i = 0; i < count; ++i) {
        const bool hasExpected = i < expected.output.size();
        const bool hasActual = i < static_cast<size_t>(harness->echoed.size());
        const int line = hasExpected ? expected.output[i].line : 0;
        if (hasExpected && hasActual &&
            expected.output[i].text == harness->echoed[static_cast<qsizetype>(i)].trimmed())
            ++outcome.passed;
        else if (!hasActual)
            fail(line, QStringLiteral("expected \"%1\", no output").arg(expected.output[i].text));
        else if (!hasExpected)
            fail(line,
                 QStringLiteral("unexpected output \"%1\"").arg(harness->echoed[static_cast<qsizetype>(i)]));
        else
            fail(line, QStringLiteral("expected \"%1\", got \"%2\"")
                           .arg(expected.output[i].text, harness->echoed[static_cast<qsizetype>(i)]));
    }
    return outcome;
}

Outcome RunFile(const QString& path, QTextStream* echo) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Outcome outcome;
        outcome.failed = 1;
        outcome.failures << path + QStringLiteral(": cannot be read");
        return outcome;
    }
    return RunScript(path, QString::fromUtf8(file.readAll()), echo);
}

}  // namespace vbs::golden
