#include "ado/SelectSource.h"

#include <QHash>
#include <QRegularExpression>

namespace ado {

namespace {

QString FindSourceTable(const QString& sql) {
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|[\\w.]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(sql);
    if (!match.hasMatch()) return {};
    QString name = match.captured(1);
    if (name.startsWith(u'[') || name.startsWith(u'"')) name = name.mid(1, name.size() - 2);
    return name;
}

}  // namespace

QString SourceTable(const QString& sql) {
    // Every read asks; a program reads the same few texts again and again.
    thread_local QHash<QString, QString> known;
    const auto found = known.constFind(sql);
    if (found != known.cend()) return *found;
    constexpr qsizetype kMostKept = 1024;
    if (known.size() >= kMostKept) known.clear();
    return *known.insert(sql, FindSourceTable(sql));
}

}  // namespace ado
