#include "ado/Schema.h"

#include <QFile>
#include <QRegularExpression>

#include "ado/SessaoDados.h"
#include "runtime/VbError.h"

namespace ado {

namespace {

QString ReadScript(const BackendDescription* backend, const QString& backendName) {
    QFile file(backend ? backend->schemaScript : QString());
    if (!backend || !file.open(QIODevice::ReadOnly))
        vb::Raise(vb::ErrInternal, QStringLiteral("Script da base de dados em falta: %1").arg(backendName),
                  QStringLiteral("ApplySchema"));
    return QString::fromUtf8(file.readAll());
}

}  // namespace

QString SchemaScript(const QString& backendName) {
    return ReadScript(BackendNamed(backendName), backendName);
}

QStringList SplitStatements(const QString& script) {
    QStringList statements;
    QString current;
    const auto endStatement = [&] {
        if (!current.trimmed().isEmpty()) statements << current.trimmed();
        current.clear();
    };
    // One scan, so that a quoted text keeps its "--" and ";" even when it spans lines.
    bool quoted = false;
    bool comment = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (comment) {
            comment = c != u'\n';
            if (!comment) current += c;
        } else if (c == u'\'') {
            quoted = !quoted;
            current += c;
        } else if (!quoted && c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            comment = true;
        } else if (!quoted && c == u';') {
            endStatement();
        } else {
            current += c;
        }
    }
    endStatement();
    return statements;
}

QStringList MissingTables(SessaoDados& session) {
    static const QRegularExpression createTable(QStringLiteral("^CREATE TABLE (\\w+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Reading the catalogue first: a file that is no database fails here, with the driver's reason.
    if (session.backend() == Backend::Sqlite)
        session.AbreRecordset(QStringLiteral("SELECT 1 FROM sqlite_master"));
    const BackendDescription& backend = Describe(session.backend());
    QStringList missing;
    for (const QString& statement : SplitStatements(ReadScript(&backend, backend.names.constFirst()))) {
        const QRegularExpressionMatch match = createTable.match(statement);
        if (!match.hasMatch()) continue;
        try {
            session.AbreRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(match.captured(1)));
        } catch (const vb::Error&) {
            missing << match.captured(1);
        }
    }
    return missing;
}

void ApplySchema(SessaoDados& session) {
    const BackendDescription& backend = Describe(session.backend());
    for (const QString& statement : SplitStatements(ReadScript(&backend, backend.names.constFirst())))
        session.Executa(statement);
}

}  // namespace ado
