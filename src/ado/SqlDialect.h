#pragma once
// The few SQL fragments that differ between the backends, from the backend's description. Callers
// ask for the fragment instead of testing the backend.
#include <QString>
#include <QStringList>

#include "ado/BackendDescription.h"

namespace ado {

class SqlDialect {
  public:
    explicit SqlDialect(Backend backend = Backend::Sqlite) : description_(&Describe(backend)) {}
    Backend backend() const { return description_->backend; }

    // A query that returns at most its first row:
    // "SELECT TOP(1) <columns> FROM <rest>" or "SELECT <columns> FROM <rest> LIMIT 1".
    QString Top1(const QString& columns, const QString& fromAndRest) const;
    // The length of a text without its trailing blanks (SQL Server's LEN).
    QString Length(const QString& expression) const;
    // Text concatenation: "a + b" on SQL Server, "a || b" elsewhere.
    QString Concat(const QString& left, const QString& right) const;
    // "<column> LIKE ? followed by the any-string wildcard": the bound value keeps the pattern
    // meaning of its own characters ('_' and '%'). Letter case is ignored on every backend, as
    // with SQL Server's usual collation.
    QString LikeStartsWithParameter(const QString& column) const;
    // The type of a long text column ("TEXT" on every backend; SQL Server's legacy type).
    QString LongTextType() const;
    // The statements that change a column to a nullable text of the given width
    // (SQL Server: "ALTER TABLE t ALTER COLUMN c nvarchar (100) NULL "). Empty on SQLite, whose
    // columns take any width.
    QStringList AlterColumnToText(const QString& table, const QString& column, int width) const;

    // The name under which the database keeps an identifier written without quotes: folded to
    // lower case on PostgreSQL, as written elsewhere.
    QString UnquotedIdentifier(const QString& name) const;

    // A column alias with letters outside the plain identifier rules ("Descrição"): SQL Server's
    // "'Descrição'" or the standard "\"Descrição\"".
    QString Alias(const QString& name) const;
    // A text as an SQL literal, apostrophes doubled: only for a component that takes query text
    // and no parameters (the look-up list); everything else binds its values.
    static QString TextLiteral(const QString& value);

  private:
    const BackendDescription* description_;
};

}  // namespace ado
