// Formula benchmark: typical door formulas through our VBScript engine, the way the script host
// drives it (the library function's text added again before every run, inline expressions
// evaluated), and the same formulas as Lua run by lua5.4; then the engine's other workloads
// (EngineWorkloads.cpp). Prints the times and their ratios.
#include <QCoreApplication>
#include <QTextStream>
#include <chrono>
#include <cmath>

#include "EngineWorkloads.h"
#include "LuaRunner.h"
#include "runtime/Conversions.h"
#include "runtime/Object.h"
#include "script/NumericMembers.h"
#include "script/ScriptControl.h"

namespace {

constexpr int kIterations = 100000;
// The machine may be shared: both sides run in alternating rounds and the best round counts.
constexpr int kRounds = 5;
constexpr int kWorkloadRounds = 3;

// Like the program's cAmbiente: the variables and constants lent to scripts as plain Doubles.
class Ambiente final : public vb::HostObject, public vbs::NumericMembers {
  public:
    double MD1 = 0, MD2 = 0, MD3 = 0.04, Q = 1;
    Ambiente() {
        AddProperty(
            "MD1", [this] { return vb::Variant(MD1); }, [this](const vb::Variant& v) { MD1 = vb::CDbl(v); });
        AddProperty(
            "MD2", [this] { return vb::Variant(MD2); }, [this](const vb::Variant& v) { MD2 = vb::CDbl(v); });
        AddProperty(
            "MD3", [this] { return vb::Variant(MD3); }, [this](const vb::Variant& v) { MD3 = vb::CDbl(v); });
        AddProperty(
            "Q", [this] { return vb::Variant(Q); }, [this](const vb::Variant& v) { Q = vb::CDbl(v); });
        AddProperty("cEA2", [] { return vb::Variant(2.5); });
    }
    QString TypeName() const override { return QStringLiteral("cAmbiente"); }
    const double* NumberAt(int memberId) const override {
        static constexpr double kEA2 = 2.5;
        const double* const numbers[] = {&MD1, &MD2, &MD3, &Q, &kEA2};
        return memberId >= 0 && memberId < 5 ? numbers[memberId] : nullptr;
    }
};

const QString kPaineis = QStringLiteral(
    "Function Paineis()\r\n"
    "  Dim h\r\n"
    "  h = Ambiente.MD2 - 0.05\r\n"
    "  If h > Ambiente.cEA2 Then\r\n"
    "    Paineis = Int(h / 0.61) + 1\r\n"
    "  ElseIf h > 2 Then\r\n"
    "    Paineis = 4\r\n"
    "  Else\r\n"
    "    Paineis = 3\r\n"
    "  End If\r\n"
    "  Select Case Ambiente.MD1\r\n"
    "    Case Is < 2: Paineis = Paineis * 1\r\n"
    "    Case 2 To 3.5: Paineis = Paineis * 2\r\n"
    "    Case Else: Paineis = Paineis * 3\r\n"
    "  End Select\r\n"
    "End Function");

const QString kMolas = QStringLiteral(
    "Function Molas()\r\n"
    "  Dim i, total\r\n"
    "  total = 0\r\n"
    "  For i = 1 To 20\r\n"
    "    total = total + Ambiente.MD1 * i / 2\r\n"
    "  Next\r\n"
    "  Molas = Int(total * 100) / 100\r\n"
    "End Function");

const QString kInline = QStringLiteral("Ambiente.MD1 * Ambiente.MD2 * Ambiente.Q + 2 * Ambiente.MD3");

const char* kLua = R"(
local Ambiente = { MD1 = 0, MD2 = 0, MD3 = 0.04, Q = 1, cEA2 = 2.5 }
local function Paineis()
  local h = Ambiente.MD2 - 0.05
  local r
  if h > Ambiente.cEA2 then r = math.floor(h / 0.61) + 1
  elseif h > 2 then r = 4
  else r = 3 end
  local w = Ambiente.MD1
  if w < 2 then r = r * 1
  elseif w >= 2 and w <= 3.5 then r = r * 2
  else r = r * 3 end
  return r
end
local function Molas()
  local total = 0
  for i = 1, 20 do total = total + Ambiente.MD1 * i / 2 end
  return math.floor(total * 100) / 100
end
local function Inline() return Ambiente.MD1 * Ambiente.MD2 * Ambiente.Q + 2 * Ambiente.MD3 end
local sum = 0
local start = os.clock()
for i = 0, ITERATIONS - 1 do
  Ambiente.MD1 = 1.5 + (i % 40) * 0.05
  Ambiente.MD2 = 2 + (i % 30) * 0.05
  sum = sum + Paineis() + Inline() + Molas()
end
io.write(string.format("%.6f %.6f\n", os.clock() - start, sum))
)";

Timing RunOurs() {
    vbs::ScriptControl control;
    auto env = std::make_shared<Ambiente>();
    control.AddObject(QStringLiteral("Ambiente"), env);
    control.AddCode(kPaineis);
    control.AddCode(kMolas);
    const QString paineis = QStringLiteral("Paineis"), molas = QStringLiteral("Molas");
    Timing timing;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kIterations; ++i) {
        env->MD1 = 1.5 + (i % 40) * 0.05;
        env->MD2 = 2 + (i % 30) * 0.05;
        control.AddCode(kPaineis);
        timing.checksum += vb::CDbl(control.Run(paineis));
        timing.checksum += vb::CDbl(control.Eval(kInline));
        control.AddCode(kMolas);
        timing.checksum += vb::CDbl(control.Run(molas));
    }
    timing.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return timing;
}

std::optional<Timing> RunDoorFormulasInLua() {
    return RunLua(QByteArray(kLua).replace("ITERATIONS", QByteArray::number(kIterations)));
}

QString Ratio(double ours, double lua) { return QString::number(ours / lua, 'f', 2); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    std::optional<Timing> ours, lua;
    bool luaRuns = true;
    for (int round = 0; round < kRounds; ++round) {
        const Timing mine = RunOurs();
        if (!ours || mine.seconds < ours->seconds) ours = mine;
        if (!luaRuns) continue;
        const std::optional<Timing> theirs = RunDoorFormulasInLua();
        luaRuns = theirs.has_value();
        if (theirs && (!lua || theirs->seconds < lua->seconds)) lua = theirs;
    }
    out << "iterations: " << kIterations << " (library function, inline expression, loop function), best of "
        << kRounds << " rounds\n";
    out << "VBScript engine: " << ours->seconds << " s, checksum " << QString::number(ours->checksum, 'f', 4)
        << '\n';
    if (!lua) {
        out << "lua5.4 could not be run: no ratio\n";
        return 0;
    }
    out << "lua5.4:          " << lua->seconds << " s, checksum " << QString::number(lua->checksum, 'f', 4)
        << '\n';
    out << "ratio (ours / Lua): " << Ratio(ours->seconds, lua->seconds) << '\n';

    out << "\nworkload                          ours (s)   lua5.4 (s)   ratio\n";
    for (const WorkloadResult& result : RunEngineWorkloads(kWorkloadRounds)) {
        out << result.name.leftJustified(32)
            << QString::number(result.ours.seconds, 'f', 4).rightJustified(10)
            << QString::number(result.lua ? result.lua->seconds : 0, 'f', 4).rightJustified(13)
            << (result.lua ? Ratio(result.ours.seconds, result.lua->seconds) : QStringLiteral("-"))
                   .rightJustified(8);
        if (result.lua && std::abs(result.ours.checksum - result.lua->checksum) > 1e-6)
            out << "  checksums differ: " << result.ours.checksum << " / " << result.lua->checksum;
        out << '\n';
    }
    return 0;
}
