#include "ado/Schema.h"

#include "ado/SessaoDados.h"
#include "runtime/VbError.h"

#include <QFile>

namespace ado {

namespace {

QString BackendName(Backend backend) {
    switch (backend) {
    case Backend::Postgres: return QStringLiteral("postgresql");
    case Backend::SqlServer: return QStringLiteral("sqlserver");
    case Backend::Sqlite: break;
    }
    return QStringLiteral("sqlite");
}

QString WithoutComment(const QString& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\'') quoted = !quoted;
        if (!quoted && line.mid(i, 2) == u"--") return line.left(i);
    }
    return line;
}

}  // namespace

QString SchemaScript(const QString& backendName) {
    QFile file(QStringLiteral(":/velmora/schema/%1.sql").arg(backendName));
    if (!file.open(QIODevice::ReadOnly))
        vb::Raise(vb::ErrInternal, QStringLiteral("Script da base de dados em falta: %1").arg(backendName),
                  QStringLiteral("ApplySchema"));
    return QString::fromUtf8(file.readAll());
}

QStringList SplitStatements(const QString& script) {
    QStringList statements;
    QString current;
    bool quoted = false;
    for (const QString& line : script.split(u'\n')) {
        for (QChar c : WithoutComment(line) + u'\n') {
            if (c == u'\'') quoted = !quoted;
            if (c == u';' && !quoted) {
                if (!current.trimmed().isEmpty()) statements << current.trimmed();
                current.clear();
            } else {
                current += c;
            }
        }
    }
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

void ApplySchema(SessaoDados& session) {
    for (const QString& statement : SplitStatements(SchemaScript(BackendName(session.backend()))))
        session.Executa(statement);
}

}  // namespace ado
