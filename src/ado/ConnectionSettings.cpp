#include "ado/ConnectionSettings.h"

#include <QStringList>

namespace ado {

ConnectionSettings ConnectionSettings::FromText(const QString& text) {
    ConnectionSettings s;
    QString backend;
    for (const QString& pair : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = pair.left(eq).trimmed().toLower();
        const QString value = pair.mid(eq + 1).trimmed();
        if (key == u"backend")
            backend = value;
        else if (key == u"host" || key == u"server")
            s.host = value;
        else if (key == u"port")
            s.port = value.toInt();
        else if (key == u"dbname" || key == u"database")
            s.database = value;
        else if (key == u"user" || key == u"uid")
            s.user = value;
        else if (key == u"password" || key == u"pwd")
            s.password = value;
        else if (key == u"driver")
            s.odbcDriver = value;
    }
    const BackendDescription* named = BackendNamed(backend);
    s.backend = named ? named->backend : s.host.isEmpty() ? Backend::Sqlite : Backend::Postgres;
    return s;
}

QString ConnectionSettings::Describe() const {
    if (backend == Backend::Sqlite) return QStringLiteral("sqlite:%1").arg(database);
    return QStringLiteral("%1://%2@%3:%4/%5")
        .arg(ado::Describe(backend).names.constFirst(), user, host)
        .arg(port)
        .arg(database);
}

}  // namespace ado
