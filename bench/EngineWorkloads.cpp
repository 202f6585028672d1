#include "EngineWorkloads.h"

#include <chrono>

#include "runtime/Conversions.h"
#include "script/ScriptControl.h"

namespace {

struct Workload {
    const char* name;
    const char* vbscript;  // defines Main(), which returns a checksum
    const char* lua;       // the same Main in Lua
};

const Workload kWorkloads[] = {
    {"calls in a loop",
     "Function Add(a, b)\n  Add = a + b\nEnd Function\n"
     "Function Main()\n  Dim i, s\n  s = 0\n  For i = 1 To 1000000\n    s = Add(s, i)\n  Next\n  Main = "
     "s\nEnd "
     "Function",
     "function Add(a, b) return a + b end\n"
     "function Main() local s = 0 for i = 1, 1000000 do s = Add(s, i) end return s end"},
    {"recursion",
     "Function Fib(n)\n  If n < 2 Then\n    Fib = n\n  Else\n    Fib = Fib(n - 1) + Fib(n - 2)\n  End "
     "If\nEnd "
     "Function\nFunction Main()\n  Main = Fib(27)\nEnd Function",
     "function Fib(n) if n < 2 then return n else return Fib(n - 1) + Fib(n - 2) end end\n"
     "function Main() return Fib(27) end"},
    {"strings",
     "Function Main()\n  Dim i, s, t, total\n  total = 0\n  For i = 1 To 200000\n"
     "    s = Mid(\"abcdefghijklmnopqrstuvwxyz\", (i Mod 20) + 1, 5) & CStr(i)\n    t = UCase(s)\n"
     "    total = total + Len(t) + InStr(t, \"E\")\n  Next\n  Main = total\nEnd Function",
     "function Main()\n  local total = 0\n  for i = 1, 200000 do\n"
     "    local s = string.sub(\"abcdefghijklmnopqrstuvwxyz\", i % 20 + 1, i % 20 + 5) .. tostring(i)\n"
     "    local t = string.upper(s)\n    total = total + #t + (string.find(t, \"E\", 1, true) or 0)\n"
     "  end\n  return total\nend"},
    {"array growth",
     "Function Main()\n  Dim a(), i, total\n  ReDim a(0)\n  For i = 1 To 30000\n    ReDim Preserve a(i)\n"
     "    a(i) = i\n  Next\n  total = 0\n  For i = 0 To UBound(a)\n    total = total + a(i)\n  Next\n"
     "  Main = total\nEnd Function",
     "function Main()\n  local a = {[0] = 0}\n  for i = 1, 30000 do a[i] = i end\n  local total = 0\n"
     "  for i = 0, #a do total = total + a[i] end\n  return total\nend"},
    {"Mod, \\ and indices",
     "Function Main()\n  Dim a(99), i, s\n  For i = 0 To 99\n    a(i) = i * 3\n  Next\n  s = 0\n"
     "  For i = 1 To 1000000\n    s = s + (i Mod 7) + (i \\ 3) + a(i Mod 100)\n  Next\n  Main = s\nEnd "
     "Function",
     "function Main()\n  local a = {}\n  for i = 0, 99 do a[i] = i * 3 end\n  local s = 0\n"
     "  for i = 1, 1000000 do s = s + (i % 7) + (i // 3) + a[i % 100] end\n  return s\nend"},
};

// A library of door formulas, ten lines a function, `lines` lines in all; `tag` makes its names
// unique, so that no compiled text is reused.
constexpr int kLibraryLines = 50000;
constexpr int kLinesPerFunction = 10;

QString Library(int tag) {
    QString text;
    for (int i = 0; i < kLibraryLines / kLinesPerFunction; ++i) {
        const QString name = QStringLiteral("F%1_%2").arg(i).arg(tag);
        text += QStringLiteral(
                    "Function %1()\r\n  Dim h, w\r\n  h = Ambiente.MD2 - 0.05\r\n  w = Ambiente.MD1 * 2\r\n"
                    "  If h > 2.5 Then\r\n    %1 = Int(h / 0.61) + 1 + w\r\n  Else\r\n    %1 = 3 + w\r\n"
                    "  End If\r\nEnd Function\r\n")
                    .arg(name);
    }
    return text;
}

const char* kLuaLibrary = R"(
local parts = {}
for i = 0, LINES // 10 - 1 do
  parts[#parts + 1] = string.format([[
function F%d()
  local h, w
  h = Ambiente.MD2 - 0.05
  w = Ambiente.MD1 * 2
  if h > 2.5 then
    return math.floor(h / 0.61) + 1 + w
  else
    return 3 + w
  end
end
]], i)
end
local source = table.concat(parts)
local start = os.clock()
local chunk = assert(load(source))
io.write(string.format("%.6f %.6f\n", os.clock() - start, 0))
)";

const char* kLuaTimer = R"(
local start = os.clock()
local result = Main()
io.write(string.format("%.6f %.6f\n", os.clock() - start, result))
)";

template <class Work>
Timing Timed(Work&& work) {
    Timing timing;
    const auto start = std::chrono::steady_clock::now();
    timing.checksum = work();
    timing.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return timing;
}

Timing RunOurs(const Workload& workload) {
    vbs::ScriptControl control;
    control.Timeout(-1);
    control.AddCode(QString::fromUtf8(workload.vbscript));
    return Timed([&] { return vb::CDbl(control.Run(QStringLiteral("Main"))); });
}

Timing CompileOurs(int tag) {
    const QString library = Library(tag);
    vbs::ScriptControl control;
    return Timed([&] {
        control.AddCode(library);
        return 0.0;
    });
}

void KeepBest(Timing candidate, Timing& best, bool first) {
    if (first || candidate.seconds < best.seconds) best = candidate;
}

void KeepBest(const std::optional<Timing>& candidate, std::optional<Timing>& best) {
    if (candidate && (!best || candidate->seconds < best->seconds)) best = candidate;
}

}  // namespace

std::vector<WorkloadResult> RunEngineWorkloads(int rounds) {
    std::vector<WorkloadResult> results;
    for (const Workload& workload : kWorkloads) {
        WorkloadResult result{QString::fromUtf8(workload.name), {}, std::nullopt};
        const QByteArray lua = QByteArray(workload.lua) + kLuaTimer;
        for (int round = 0; round < rounds; ++round) {
            KeepBest(RunOurs(workload), result.ours, round == 0);
            KeepBest(RunLua(lua), result.lua);
        }
        results.push_back(result);
    }
    WorkloadResult compile{
        QStringLiteral("compiling a %1-line library").arg(kLibraryLines), {}, std::nullopt};
    const QByteArray lua = QByteArray(kLuaLibrary).replace("LINES", QByteArray::number(kLibraryLines));
    for (int round = 0; round < rounds; ++round) {
        KeepBest(CompileOurs(round), compile.ours, round == 0);
        KeepBest(RunLua(lua), compile.lua);
    }
    results.push_back(compile);
    return results;
}
