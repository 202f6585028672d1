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
    return description_->top1.arg(columns, fromAndRest);
}

QString SqlDialect::Length(const QString& expression) const { return description_->length.arg(expression); }

QString SqlDialect::Concat(const QString& left, const QString& right) const {
    return description_->concat.arg(left, right);
}

QString SqlDialect::LikeStartsWithParameter(const QString& column) const {
    return description_->likeStartsWithParameter.arg(column);
}

QString SqlDialect::LongTextType() const { return QStringLiteral("TEXT"); }

QStringList SqlDialect::AlterColumnToText(const QString& table, const QString& column, int width) const {
    QStringList statements;
    for (const QString& statement : description_->alterColumnToText)
        statements << statement.arg(table, column, QString::number(width));
    return statements;
}

QString SqlDialect::UnquotedIdentifier(const QString& name) const {
    return description_->foldsUnquotedToLower ? name.toLower() : name;
}

QString SqlDialect::Alias(const QString& name) const { return Enclosed(name, description_->aliasQuote); }

QString SqlDialect::TextLiteral(const QString& value) { return Enclosed(value, u'\''); }

}  // namespace ado
