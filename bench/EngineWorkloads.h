#pragma once
// The engine's workloads beside the door formulas: calls in a loop, recursion, strings, array
// growth, integer division and indices, and compiling a large library, each also written in Lua.
#include <QString>
#include <optional>
#include <vector>

#include "LuaRunner.h"

struct WorkloadResult {
    QString name;
    Timing ours;
    std::optional<Timing> lua;
};

// Each workload's best time of `rounds` rounds, ours and lua5.4's alternating.
std::vector<WorkloadResult> RunEngineWorkloads(int rounds);
