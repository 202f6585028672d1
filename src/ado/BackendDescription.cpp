#include "ado/BackendDescription.h"

#include <array>

namespace ado {

namespace {

// Made on first use, so that a dialect made during static initialisation finds it.
const std::array<BackendDescription, 3>& Backends() {
    static const std::array<BackendDescription, 3> backends{{
        {
            Backend::Sqlite,
            {QStringLiteral("sqlite")},
            QStringLiteral("QSQLITE"),
            QStringLiteral(":/velmora/schema/sqlite.sql"),
            QStringLiteral("SELECT %1 FROM %2 LIMIT 1"),
            QStringLiteral("LENGTH(RTRIM(%1))"),
            QStringLiteral("%1 || %2"),
            // SQLite's LIKE ignores the letter case of ASCII letters already.
            QStringLiteral("%1 LIKE ? || '%'"),
            {},
            u'"',
            QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"),
            false,
        },
        {
            Backend::Postgres,
            {QStringLiteral("postgres"), QStringLiteral("postgresql"), QStringLiteral("pg")},
            QStringLiteral("QPSQL"),
            QStringLiteral(":/velmora/schema/postgresql.sql"),
            QStringLiteral("SELECT %1 FROM %2 LIMIT 1"),
            QStringLiteral("LENGTH(RTRIM(%1))"),
            QStringLiteral("%1 || %2"),
            QStringLiteral("%1 ILIKE CAST(? AS TEXT) || '%'"),
            {QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE varchar(%3)"),
             QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP NOT NULL")},
            u'"',
            // The table as the search path finds it (the driver's own look-up ignores the search path).
            QStringLiteral(
                "SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND "
                "a.attnum = ANY(i.indkey) WHERE i.indisprimary AND "
                "i.indrelid = CAST(CAST(? AS TEXT) AS regclass)"),
            true,
        },
        {
            Backend::SqlServer,
            {QStringLiteral("sqlserver"), QStringLiteral("mssql"), QStringLiteral("odbc")},
            QStringLiteral("QODBC"),
            QStringLiteral(":/velmora/schema/sqlserver.sql"),
            QStringLiteral("SELECT TOP(1) %1 FROM %2"),
            QStringLiteral("LEN(%1)"),
            QStringLiteral("%1 + %2"),
            QStringLiteral("%1 LIKE ? + '%'"),
            {QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 nvarchar (%3) NULL ")},
            u'\'',
            {},
            false,
        },
    }};
    return backends;
}

}  // namespace

const BackendDescription& Describe(Backend backend) {
    for (const BackendDescription& description : Backends())
        if (description.backend == backend) return description;
    return Backends().front();
}

const BackendDescription* BackendNamed(const QString& name) {
    const QString wanted = name.trimmed().toLower();
    for (const BackendDescription& description : Backends())
        if (description.names.contains(wanted)) return &description;
    return nullptr;
}

}  // namespace ado
