#include "ado/SqlDialect.h"

namespace ado {

namespace {

// The text between two quote characters, each of them inside doubled.
QString Enclosed(QString text, QChar quote) {
    text.replace(quote, QString(2, quote));
    return quote + text + quote;
}

}  // namespace

QString SqlDialect::Top1(const QString& columns, const QString& fromAndRest) const {
    if (backend_ == Backend::SqlServer)
        return QStringLiteral("SELECT TOP(1) %1 FROM %2").arg(columns, fromAndRest);
    return QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(columns, fromAndRest);
}

QString SqlDialect::Length(const QString& expression) const {
    if (backend_ == Backend::SqlServer) return QStringLiteral("LEN(%1)").arg(expression);
    return QStringLiteral("LENGTH(RTRIM(%1))").arg(expression);
}

QString SqlDialect::Concat(const QString& left, const QString& right) const {
    if (backend_ == Backend::SqlServer) return QStringLiteral("%1 + %2").arg(left, right);
    return QStringLiteral("%1 || %2").arg(left, right);
}

QString SqlDialect::LikeStartsWithParameter(const QString& column) const {
    switch (backend_) {
        case Backend::SqlServer:
            return QStringLiteral("%1 LIKE ? + '%'").arg(column);
        case Backend::Postgres:
            return QStringLiteral("%1 ILIKE CAST(? AS TEXT) || '%'").arg(column);
        case Backend::Sqlite:
            break;
    }
    // SQLite's LIKE ignores the letter case of ASCII letters already.
    return QStringLiteral("%1 LIKE ? || '%'").arg(column);
}

QString SqlDialect::LongTextType() const { return QStringLiteral("TEXT"); }

QStringList SqlDialect::AlterColumnToText(const QString& table, const QString& column, int width) const {
    switch (backend_) {
        case Backend::SqlServer:
            return {QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 nvarchar (%3) NULL ")
                        .arg(table, column)
                        .arg(width)};
        case Backend::Postgres:
            return {QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE varchar(%3)")
                        .arg(table, column)
                        .arg(width),
                    QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP NOT NULL").arg(table, column)};
        case Backend::Sqlite:
            break;
    }
    return {};
}

QString SqlDialect::Alias(const QString& name) const {
    if (backend_ == Backend::SqlServer) return TextLiteral(name);
    return Enclosed(name, u'"');
}

QString SqlDialect::TextLiteral(const QString& value) { return Enclosed(value, u'\''); }

}  // namespace ado
