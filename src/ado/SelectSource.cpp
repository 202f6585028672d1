#include "ado/SelectSource.h"

#include <QRegularExpression>

namespace ado {

QString SourceTable(const QString& sql) {
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+(\\[[^\\]]+\\]|\"[^\"]+\"|[\\w.]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(sql);
    if (!match.hasMatch()) return {};
    QString name = match.captured(1);
    if (name.startsWith(u'[') || name.startsWith(u'"')) name = name.mid(1, name.size() - 2);
    return name;
}

}  // namespace ado
