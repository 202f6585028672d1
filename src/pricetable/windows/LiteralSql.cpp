#include "pricetable/windows/LiteralSql.h"

namespace windows {

QString LiteralSql(const QString& value) {
    QString doubled = value;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

}  // namespace windows
