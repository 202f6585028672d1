/*
 * Checks the text side of the data layer: finding the table name in a SELECT, building dialect
 * fragments, reading connection texts and splitting scripts into statements. These tests compare
 * returned values and need no database. The last test does try to connect, to a port where the
 * connection fails, and looks at the error that comes back and at the state of the session
 * afterwards.
 */
#include <gtest/gtest.h>

#include "ado/ConnectionSettings.h"
#include "ado/Schema.h"
#include "ado/SelectSource.h"
#include "ado/SessaoDados.h"
#include "ado/SqlDialect.h"
#include "support/RaisedError.h"

using namespace ado;

TEST(SqlParts, SourceTableIsTheNameAfterFrom) {
    // The keyword is found in whatever case it is written, square brackets are dropped and a
    // schema prefix stays, so [kro_Programa] gives kro_Programa and dbo.Artigos stays whole. A
    // statement without FROM gives an empty text, not an error.
    const std::pair<const char*, const char*> cases[] = {
        {" SELECT Nome, TEXTFUNCAO From kro_Formulas WHERE (Nome = '-1') ", "kro_Formulas"},
        {"SELECT * FROM [kro_Programa] WHERE id = -1", "kro_Programa"},
        {"select a.x from dbo.Artigos a", "dbo.Artigos"},
        {"SELECT 1", ""},
    };
    for (const auto& [sql, table] : cases) EXPECT_EQ(SourceTable(sql), table) << sql;
}

TEST(SqlParts, DialectFragments) {
    const SqlDialect server(Backend::SqlServer), pg(Backend::Postgres), lite(Backend::Sqlite);
    EXPECT_EQ(server.Top1("*", "kro_FichaEstrutura "), "SELECT TOP(1) * FROM kro_FichaEstrutura ");
    EXPECT_EQ(pg.Top1("*", "kro_FichaEstrutura"), "SELECT * FROM kro_FichaEstrutura LIMIT 1");
    EXPECT_EQ(server.Length("Codigo"), "LEN(Codigo)");
    // LEN in SQL Server leaves trailing blanks out of its count while LENGTH in SQLite includes
    // them, hence the RTRIM: 'ab ' counts 2 in both.
    EXPECT_EQ(lite.Length("Codigo"), "LENGTH(RTRIM(Codigo))");
    EXPECT_EQ(server.Concat("a", "b"), "a + b");
    EXPECT_EQ(pg.Concat("a", "b"), "a || b");
    EXPECT_EQ(server.AlterColumnToText("kro_FichaEstrutura", "FRMQTD", 100),
              QStringList{"ALTER TABLE kro_FichaEstrutura ALTER COLUMN FRMQTD nvarchar (100) NULL "});
    // SQLite has no statement that changes a column's type, so the empty list means that there is
    // nothing to run.
    EXPECT_TRUE(lite.AlterColumnToText("t", "c", 100).isEmpty());
    EXPECT_EQ(pg.AlterColumnToText("t", "c", 100).size(), 2);
    EXPECT_EQ(server.Alias("Descrição"), "'Descrição'");
    EXPECT_EQ(pg.Alias("Descrição"), "\"Descrição\"");
    EXPECT_EQ(SqlDialect::TextLiteral("O'Neil"), "'O''Neil'");
    EXPECT_EQ(SqlDialect::TextLiteral(""), "''");
}

TEST(SqlParts, ConnectionTextAndItsDescriptionWithoutPassword) {
    const auto pg = ConnectionSettings::FromText(
        "host=127.0.0.1;port=5433;dbname=velmora_test;user=postgres;password=s3cr3t");
    EXPECT_EQ(pg.backend, Backend::Postgres);
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.database, "velmora_test");
    EXPECT_EQ(pg.password, "s3cr3t");
    EXPECT_FALSE(pg.Describe().contains("s3cr3t"));
    // With neither a backend nor a host given, the text is taken as naming a SQLite file.
    EXPECT_EQ(ConnectionSettings::FromText("dbname=/tmp/x.db").backend, Backend::Sqlite);
    EXPECT_EQ(ConnectionSettings::FromText("backend=sqlserver;host=h;driver=ODBC Driver 18 for SQL Server")
                  .odbcDriver,
              "ODBC Driver 18 for SQL Server");
}

TEST(SqlParts, ScriptsSplitIntoStatements) {
    const QStringList statements = SplitStatements(
        "-- a comment; with a semicolon\nCREATE TABLE a (x int);\n"
        "INSERT INTO a VALUES ('x;y'); -- tail\n\nSELECT 1");
    EXPECT_EQ(statements,
              (QStringList{"CREATE TABLE a (x int)", "INSERT INTO a VALUES ('x;y')", "SELECT 1"}));
    // A quoted text that spans lines keeps what looks like a comment or an end of statement.
    EXPECT_EQ(SplitStatements("INSERT INTO a VALUES ('one\n-- two; three');\nSELECT 2 -- tail"),
              (QStringList{"INSERT INTO a VALUES ('one\n-- two; three')", "SELECT 2"}));
    for (const char* backend : {"sqlite", "postgresql", "sqlserver"}) {
        const QString script = SchemaScript(backend);
        // The three scripts must create the same number of tables, so a table added to one has to
        // be added to the others and counted here.
        EXPECT_EQ(SplitStatements(script).filter("CREATE TABLE").size(), 12) << backend;
        EXPECT_TRUE(script.contains("FRMQTD")) << backend;
    }
}

TEST(SqlParts, AConnectionThatFailsNamesItWithoutThePassword) {
    // Nothing listens on port 1: each server driver fails at once, with its own message.
    for (Backend backend : {Backend::Postgres, Backend::SqlServer}) {
        ConnectionSettings settings;
        settings.backend = backend;
        settings.host = "127.0.0.1";
        settings.port = 1;
        settings.database = "velmora";
        settings.user = "velmora";
        settings.password = "s3cr3t-palavra";
        ado::SessaoDados session;
        const vb::Error e = RaisedError([&] { session.Abre(settings); });
        EXPECT_TRUE(e.Description().contains("127.0.0.1")) << e.Description().toStdString();
        EXPECT_FALSE(e.Description().contains("s3cr3t")) << e.Description().toStdString();
        EXPECT_EQ(e.Source(), "SessaoDados::Abre");
        EXPECT_FALSE(session.Aberta());
        // A failed Abre leaves the session closed, and a statement run on it raises an error.
        EXPECT_THROW(session.Executa("SELECT 1"), vb::Error);
    }
}
