#pragma once
// Runs a Lua script with lua5.4 and reads the two numbers it writes: its own time in seconds
// and a checksum.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <optional>

struct Timing {
    double seconds = 0;
    double checksum = 0;
};

inline std::optional<Timing> RunLua(const QByteArray& script) {
    QProcess lua;
    lua.start(QStringLiteral("lua5.4"), {QStringLiteral("-")});
    if (!lua.waitForStarted(5000)) return std::nullopt;
    lua.write(script);
    lua.closeWriteChannel();
    if (!lua.waitForFinished(300000) || lua.exitCode() != 0) return std::nullopt;
    const QList<QByteArray> fields = lua.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2) return std::nullopt;
    return Timing{fields[0].toDouble(), fields[1].toDouble()};
}
