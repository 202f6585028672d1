// Runs golden scripts given on the command line: prints what they Echo, every failed
// expectation, and "N passed, M failed".
#include <QCoreApplication>
#include <QTextStream>

#include "GoldenRunner.h"
#include "runtime/Conversions.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Expected outputs are written with English number and date forms.
    vb::SetCurrentLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream out(stdout);
    int passed = 0, failed = 0;
    const QStringList files = app.arguments().mid(1);
    for (const QString& file : files) {
        const vbs::golden::Outcome outcome = vbs::golden::RunFile(file, &out);
        passed += outcome.passed;
        failed += outcome.failed;
        for (const QString& failure : outcome.failures) out << failure << '\n';
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 && !files.isEmpty() ? 0 : 1;
}
