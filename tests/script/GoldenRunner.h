#pragma once
// Runs golden scripts: each states its expected output in comments ("' expect: text", one per
// Echo line, in order; "' expect error: N" when the script must stop with error N) and checks
// conditions with ok(condition, message). The script sees Echo and ok as global procedures.
#include <QString>
#include <QStringList>

namespace vbs::golden {

struct Outcome {
    int passed = 0;
    int failed = 0;
    QStringList failures;  // "file:line: what went wrong"
};

// Runs the script text; `name` labels the failures.
Outcome RunScript(const QString& name, const QString& text);
Outcome RunFile(const QString& path);

}  // namespace vbs::golden
