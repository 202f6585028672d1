// The SQLite reads that take the rows straight from the statement: every value as the driver's own
// value converted by the field's type would be, the statement released after a failed read, and a
// file database shared with a second connection.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include "ado/AdoError.h"
#include "ado/SessaoDados.h"
#include "ado/SqlValues.h"
#include "runtime/Conversions.h"
#include "support/RaisedError.h"

using namespace ado;

namespace {

// The declared types are varied because the fields take their types from them. Livre has none, so
// SQLite stores its values just as given: 5 stays an integer and '8' a text.
const char* const kCreate =
    "CREATE TABLE Valores (Id INTEGER PRIMARY KEY, Inteiro INTEGER, Pequeno SMALLINT, Real DOUBLE, "
    "Numero NUMERIC(10, 2), Texto VARCHAR(20), Longo TEXT, Data DATE, Momento DATETIME, Flag BIT, "
    "Bruto BLOB, Livre)";

// Ids run from 1 to 5 without gaps, and row 2 is Null in every column but Id. Tests below count on
// this, so a change here moves their expected numbers.
void Fill(ado::SessaoDados& db) {
    db.Executa(kCreate);
    // SQLite converts a value to its column's affinity only where nothing is lost, so a column can
    // mix storage classes. In row 4, 2.75 stays a real in the INTEGER column, '12' becomes the
    // integer 12 in Pequeno and 42 becomes the text '42' in Texto.
    const char* const rows[] = {
        "INSERT INTO Valores VALUES (1, 7, 3, 2.5, 12.25, 'abc', 'longo', '2024-05-17', "
        "'2024-05-17 10:30:00', -1, X'C3A96F', 5)",
        "INSERT INTO Valores VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
        "INSERT INTO Valores VALUES (3, 2147483646, -2, 4, '7.5', '', '', '2024-05-17T10:30:00.000', "
        "'2024-02-29', 0, X'', '8')",
        "INSERT INTO Valores VALUES (4, 2.75, '12', '3.25', 9, 42, 1.5, '2024-12-31 23:59:59.5', 45000, 1, "
        "'abc', 2.5)",
        "INSERT INTO Valores VALUES (5, -2147483648, 32767, -0.0, 0, 'ção€', 'x''y', NULL, "
        "'2024-05-17T10:30:00', NULL, 'é', 6)",
    };
    for (const char* row : rows) db.Executa(QString::fromUtf8(row));
}

// What the loader gave before it read statements itself: the driver's values, each converted by
// the field's type.
std::vector<std::vector<vb::Variant>> ThroughTheDriver(ado::SessaoDados& db, const QString& sql,
                                                       const RecordsetRef& typed) {
    // The field types come from the recordset under test, so this side checks the reading of
    // values and not the choice of types. Columns are matched by position, so typed must have been
    // opened with the same sql.
    QSqlQuery query(db.Ligacao());
    EXPECT_TRUE(query.exec(sql));
    std::vector<std::vector<vb::Variant>> rows;
    while (query.next()) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < query.record().count(); ++i)
            row.push_back(FromSqlValue(query.value(i), typed->Store()->FieldAt(i).type));
    }
    return rows;
}

void ExpectSameValue(const vb::Variant& got, const vb::Variant& expected, const std::string& where) {
    ASSERT_EQ(got.Type(), expected.Type()) << where;
    if (got.IsNull()) return;
    if (got.Type() == vb::VarType::Double) {
        // Since -0.0 == 0.0 holds, comparing the values would miss a lost sign; the sign bit is
        // compared on its own.
        EXPECT_EQ(std::signbit(got.AsDouble()), std::signbit(expected.AsDouble())) << where;
        EXPECT_EQ(got.AsDouble(), expected.AsDouble()) << where;
        return;
    }
    EXPECT_EQ(vb::CStr(got), vb::CStr(expected)) << where;
    if (got.IsString()) {
        // Qt treats a null QString and an empty one as equal, so a difference between them shows
        // only here.
        EXPECT_EQ(got.AsString().isNull(), expected.AsString().isNull()) << where;
    }
}

// Gives each test a new database file with db_ already open on it; a second connection opens
// File() again. The file starts without tables, so a test calls Fill or creates its own.
class SqliteReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        db_.Abre(ConnectionSettings::Sqlite(File()));
    }
    QString File() const { return dir_.filePath(QStringLiteral("leituras.db")); }

    // Declared before db_ so that it is destroyed after it: the session goes first, then the
    // directory with its files.
    QTemporaryDir dir_;
    ado::SessaoDados db_;
};

int ValueRows(ado::SessaoDados& db) {
    return vb::CLng(db.AbreRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM Valores"))->Value("n"));
}

void ExpectEveryValueAsTheDriverGivesIt(ado::SessaoDados& db) {
    // The first query reads declared columns; the second adds expressions, which have no declared
    // type, and a column that is Null throughout. The third has a Null after a first row with a
    // value, and the fourth finds no row.
    for (const char* text :
         {"SELECT * FROM Valores ORDER BY Id",
          "SELECT Id, Inteiro + 1 AS Soma, Texto || 'x' AS Junto, NULL AS Nada, Bruto AS B2, "
          "Livre FROM Valores ORDER BY Id",
          "SELECT Id, CASE WHEN Id = 2 THEN NULL ELSE Real END AS Depois FROM Valores ORDER BY Id",
          "SELECT * FROM Valores WHERE Id > 100"}) {
        const QString sql = QString::fromUtf8(text);
        const RecordsetRef rs = db.AbreRecordset(sql);
        const auto expected = ThroughTheDriver(db, sql, rs);
        ASSERT_EQ(rs->RecordCount(), static_cast<int>(expected.size())) << text;
        const auto& store = *rs->Store();
        for (int row = 0; row < store.RowCount(); ++row)
            for (int field = 0; field < store.FieldCount(); ++field)
                ExpectSameValue(store.Value(row, field),
                                expected[static_cast<size_t>(row)][static_cast<size_t>(field)],
                                std::string(text) + " row " + std::to_string(row) + " " +
                                    store.FieldAt(field).name.toStdString());
    }
}

}  // namespace

TEST_F(SqliteReadTest, EveryValueIsWhatTheDriversValueGives) {
    Fill(db_);
    ExpectEveryValueAsTheDriverGivesIt(db_);
}

// A file made by another program may keep its texts in UTF-8 (QSQLITE makes UTF-16 ones).
TEST_F(SqliteReadTest, EveryValueOfAUtf8FileIsWhatTheDriversValueGives) {
    db_.Fecha();
    const QString file = dir_.filePath(QStringLiteral("utf8.db"));
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("utf8-maker"));
        raw.setDatabaseName(file);
        ASSERT_TRUE(raw.open());
        QSqlQuery query(raw);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA encoding = 'UTF-8'")));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Marca (x)")));
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA encoding")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("UTF-8"));
    }
    // Comes after the block because Qt wants no QSqlDatabase or QSqlQuery still using a connection
    // when it is removed by name.
    QSqlDatabase::removeDatabase(QStringLiteral("utf8-maker"));
    ado::SessaoDados db;
    db.Abre(ConnectionSettings::Sqlite(file));
    Fill(db);
    ExpectEveryValueAsTheDriverGivesIt(db);
}

TEST_F(SqliteReadTest, AColumnWithoutDeclaredTypeIsTypedByItsFirstValue) {
    Fill(db_);
    // The descending order puts row 2 first, where Inteiro and Texto are Null. Row 1 then has 7,
    // so Dobro is a Long of 7 * 2 = 14. Nada finds no value in either row and becomes adVariant.
    const auto rs = db_.AbreRecordset(
        "SELECT Inteiro * 2 AS Dobro, Texto || '!' AS Grito, NULL AS Nada, "
        "Bruto || '' AS Junto FROM Valores WHERE Id IN (2, 1) ORDER BY Id DESC");
    EXPECT_EQ(rs->Field("Dobro").Type(), adInteger);
    EXPECT_EQ(rs->Field("Grito").Type(), adLongVarWChar);
    EXPECT_EQ(rs->Field("Nada").Type(), adVariant);
    EXPECT_EQ(rs->Field("Junto").Type(), adLongVarWChar);
    EXPECT_TRUE(rs->Value("Dobro").IsNull());  // the first row's value is Null: the second types the field
    rs->MoveNext();
    EXPECT_EQ(rs->Value("Dobro").Type(), vb::VarType::Long);
    EXPECT_EQ(rs->Value("Dobro").AsLong(), 14);
}

TEST_F(SqliteReadTest, AValueThatDoesNotFitItsFieldRaisesAndReleasesTheFile) {
    Fill(db_);
    // SQLite keeps 'palavra' as a text in the SMALLINT column, since it is no number. Id 9 sorts
    // last, so five rows that convert well come before the one that fails.
    db_.Executa("INSERT INTO Valores (Id, Pequeno) VALUES (9, 'palavra')");
    EXPECT_EQ(RaisedNumber([&] { db_.AbreRecordset("SELECT Id, Pequeno FROM Valores ORDER BY Id"); }),
              adErrDataConversion);
    ado::SessaoDados other;
    other.Abre(ConnectionSettings::Sqlite(File()));
    other.IniciaTransacao();
    other.Executa("DELETE FROM Valores WHERE Id = 9");  // no read lock is left behind
    other.ConfirmaTransacao();
    EXPECT_EQ(db_.AbreRecordset("SELECT Id, Pequeno FROM Valores ORDER BY Id")->RecordCount(), 5);
}

TEST_F(SqliteReadTest, ASecondConnectionSeesCommittedRowsOnly) {
    Fill(db_);
    ado::SessaoDados other;
    other.Abre(ConnectionSettings::Sqlite(File()));
    const QString count = QStringLiteral("SELECT COUNT(*) AS n FROM Valores");
    db_.IniciaTransacao();
    db_.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{1}});
    // The delete counts at once on the connection that made it, 5 - 1 = 4, while the other goes on
    // reading 5 because nothing is committed.
    EXPECT_EQ(vb::CLng(db_.AbreRecordset(count)->Value("n")), 4);
    EXPECT_EQ(vb::CLng(other.AbreRecordset(count)->Value("n")), 5);
    db_.AnulaTransacao();
    EXPECT_EQ(vb::CLng(db_.AbreRecordset(count)->Value("n")), 5);
    db_.IniciaTransacao();
    db_.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{2}});
    db_.ConfirmaTransacao();
    EXPECT_EQ(vb::CLng(other.AbreRecordset(count)->Value("n")), 4);
    other.Executa("INSERT INTO Valores (Id, Texto) VALUES (?, ?)", {int32_t{20}, QStringLiteral("outra")});
    const auto rs = db_.AbreRecordset("SELECT Texto FROM Valores WHERE Id = ?", {int32_t{20}});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("Texto").AsString(), "outra");
}

TEST_F(SqliteReadTest, AReopenedFileKeepsItsRows) {
    Fill(db_);
    db_.Fecha();
    ado::SessaoDados again;
    again.Abre(ConnectionSettings::Sqlite(File()));
    EXPECT_EQ(again.AbreRecordset("SELECT Id FROM Valores")->RecordCount(), 5);
}

TEST_F(SqliteReadTest, AKeptQueryRunAgainBindsEveryKindOfValueAsTheDriverDoes) {
    Fill(db_);
    // The search below uses the same kinds of value as this insert. The QString() is stored as an
    // empty text and not as Null: the search for Null further down finds row 2 alone.
    db_.Executa(
        "INSERT INTO Valores (Id, Texto, Momento, Real, Flag) VALUES (?, ?, ?, ?, ?)",
        {int32_t{30}, QString(), vb::CDate(vb::Variant(QStringLiteral("2024-05-17 10:30:00"))), 1.25, true});
    // Texto = NULL is never true in SQL, so the text is bound twice and the second placeholder
    // lets a Null match rows whose Texto is Null.
    const QString sql = QStringLiteral(
        "SELECT Id FROM Valores WHERE (Texto = ? OR (? IS NULL AND Texto IS NULL)) AND Id >= ? ORDER BY Id");
    const auto ids = [&](const vb::Variant& texto, const vb::Variant& desde) {
        QString found;
        for (auto rs = db_.AbreRecordset(sql, {texto, texto, desde}); !rs->Eof(); rs->MoveNext())
            found += vb::CStr(rs->Value("Id")) + u' ';
        return found;
    };
    for (int round = 0; round < 2; ++round) {  // the first run through the driver, then again directly
        EXPECT_EQ(ids(QStringLiteral("abc"), int32_t{0}), "1 ");
        EXPECT_EQ(ids(QString(), int32_t{0}), "3 30 ");  // an empty text, as the driver binds it
        EXPECT_EQ(ids(vb::Variant::Null(), int32_t{0}), "2 ");
        EXPECT_EQ(ids(QStringLiteral("ção€"), 4.5), "5 ");
        // Texto has text affinity, so the bound integer 42 is compared as '42' and finds row 4;
        // the lower bound of 4 lets that row through.
        EXPECT_EQ(ids(int32_t{42}, int16_t{4}), "4 ");
        EXPECT_EQ(ids(QStringLiteral("abc"), true), "1 ");  // True binds as -1
    }
    const QString byDate =
        QStringLiteral("SELECT Id FROM Valores WHERE Momento = ? AND Flag = ? AND Real = ?");
    for (int round = 0; round < 2; ++round) {
        // Row 30 is found only if each value is bound in a form equal to what the insert stored.
        // Row 1 has a Real of 2.5, so the 1.25 keeps it out.
        const auto rs = db_.AbreRecordset(
            byDate, {vb::CDate(vb::Variant(QStringLiteral("2024-05-17 10:30:00"))), true, vb::Variant(1.25)});
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(vb::CLng(rs->Value("Id")), 30);
    }
}

TEST_F(SqliteReadTest, AKeptQueryFollowsATableThatAnotherConnectionMadeAgain) {
    db_.Executa("CREATE TABLE Mudada (A INTEGER, B TEXT)");
    db_.Executa("INSERT INTO Mudada VALUES (1, 'um')");
    const QString sql = QStringLiteral("SELECT * FROM Mudada WHERE A = ?");
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(db_.AbreRecordset(sql, {int32_t{1}})->Store()->FieldCount(), 2);
    {
        ado::SessaoDados other;
        other.Abre(ConnectionSettings::Sqlite(File()));
        other.Executa("DROP TABLE Mudada");
        // C goes in between the two old columns, so a reader that kept the old layout would give
        // two fields instead of four or take C's value for B's.
        other.Executa("CREATE TABLE Mudada (A INTEGER, C REAL, B TEXT, D TEXT)");
        other.Executa("INSERT INTO Mudada VALUES (1, 2.5, 'um', 'novo')");
    }
    for (int round = 0; round < 2; ++round) {
        const auto rs = db_.AbreRecordset(sql, {int32_t{1}});
        ASSERT_EQ(rs->Store()->FieldCount(), 4);
        EXPECT_EQ(rs->Value("D").AsString(), "novo");
        EXPECT_EQ(rs->Value("C").AsDouble(), 2.5);
        EXPECT_EQ(rs->Field("C").Type(), adDouble);
    }
}

TEST_F(SqliteReadTest, AKeptQueryThatFailsRaisesTheDriversMessageEveryTime) {
    Fill(db_);
    const QString sql = QStringLiteral("SELECT Id FROM Valores WHERE Id = ?");
    EXPECT_EQ(db_.AbreRecordset(sql, {int32_t{1}})->RecordCount(), 1);
    QString first;
    for (int round = 0; round < 2; ++round) {
        // The sql has one placeholder and gets two values. The second round repeats the failure on
        // the same query text, and its message must equal the one saved from the first.
        const vb::Error e = RaisedError([&] {
            db_.AbreRecordset(sql, {int32_t{1}, int32_t{2}});
        });  // one value too many
        EXPECT_EQ(e.Number(), adErrProviderFailed);
        if (round == 0) first = e.Description();
        EXPECT_EQ(e.Description(), first);
        EXPECT_FALSE(first.isEmpty());
    }
    EXPECT_EQ(db_.AbreRecordset(sql, {int32_t{2}})->RecordCount(), 1);
}

TEST_F(SqliteReadTest, AGroupOfReadsSeesOneSnapshotAndLetsOthersWrite) {
    Fill(db_);
    ado::SessaoDados other;
    other.Abre(ConnectionSettings::Sqlite(File()));
    {
        LeituraConjunta grupo(db_);
        EXPECT_EQ(ValueRows(db_), 5);
        other.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{1}});  // another connection still writes
        EXPECT_EQ(ValueRows(other), 4);
        EXPECT_EQ(ValueRows(db_), 5);  // the group's snapshot
        {
            LeituraConjunta dentro(db_);  // nested: the outer group keeps the snapshot
            EXPECT_EQ(ValueRows(db_), 5);
        }
        EXPECT_EQ(ValueRows(db_), 5);
    }
    EXPECT_EQ(ValueRows(db_), 4);
}

TEST_F(SqliteReadTest, WritesAndTransactionsInAGroupOfReadsBehaveAsWithoutIt) {
    Fill(db_);
    ado::SessaoDados other;
    other.Abre(ConnectionSettings::Sqlite(File()));
    db_.IniciaLeitura();
    EXPECT_EQ(ValueRows(db_), 5);
    other.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{1}});
    // A write ends the snapshot: it is stored at once and sees what others stored.
    db_.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{2}});
    // Each connection has deleted one row, so both count 5 - 2 = 3. The 3 from other shows that
    // the delete was committed with the group still open.
    EXPECT_EQ(ValueRows(other), 3);
    EXPECT_EQ(ValueRows(db_), 3);
    db_.IniciaTransacao();
    db_.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{3}});
    EXPECT_EQ(ValueRows(db_), 2);
    db_.AnulaTransacao();
    EXPECT_EQ(ValueRows(db_), 3);
    db_.IniciaTransacao();
    db_.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{4}});
    db_.ConfirmaTransacao();
    db_.TerminaLeitura();
    db_.TerminaLeitura();  // one end too many does nothing
    EXPECT_EQ(ValueRows(other), 2);
    EXPECT_EQ(ValueRows(db_), 2);
    // A group opened inside a transaction leaves it alone.
    db_.IniciaTransacao();
    {
        LeituraConjunta grupo(db_);
        db_.Executa("DELETE FROM Valores WHERE Id = ?", {int32_t{5}});
        // Rows 3 and 5 were left, so one remains after this delete. Had the group's end committed
        // the transaction, the rollback below could not give 2 again.
        EXPECT_EQ(ValueRows(db_), 1);
    }
    db_.AnulaTransacao();
    EXPECT_EQ(ValueRows(db_), 2);
}

TEST_F(SqliteReadTest, AFileMadeAgainIgnoresTheLogOfTheOneRemoved) {
    Fill(db_);  // the rows are in the write-ahead log while the file is open
    const QString kept = dir_.filePath(QStringLiteral("guardado-wal"));
    // The copy has to be taken while db_ is open: SQLite normally moves the log into the database
    // file and deletes it when the last connection closes.
    ASSERT_TRUE(QFile::copy(File() + "-wal", kept));
    db_.Fecha();
    ASSERT_TRUE(QFile::remove(File()));
    // The result is not checked, since the close has normally removed the log already. It must be
    // gone, because QFile::copy does not overwrite a file.
    QFile::remove(File() + "-wal");
    ASSERT_TRUE(QFile::copy(kept, File() + "-wal"));  // as a program that ended without closing leaves it
    ado::SessaoDados again;
    again.Abre(ConnectionSettings::Sqlite(File()));
    again.Executa("CREATE TABLE Nova (x INTEGER)");
    // The new file never had a Valores table, so finding one would mean that the old log was
    // replayed into it.
    EXPECT_EQ(again.AbreRecordset("SELECT name FROM sqlite_master WHERE name = 'Valores'")->RecordCount(), 0);
    again.Executa("INSERT INTO Nova VALUES (1)");
    EXPECT_EQ(again.AbreRecordset("SELECT x FROM Nova")->RecordCount(), 1);
}

TEST_F(SqliteReadTest, ASmallIntAtItsBoundsReadsAsAnIntegerAndOnePastThemRaises) {
    Fill(db_);
    db_.Executa("INSERT INTO Valores (Id, Pequeno) VALUES (10, -32768), (11, 32767)");
    const auto rs = db_.AbreRecordset("SELECT Pequeno FROM Valores WHERE Id >= 10 ORDER BY Id");
    for (const int expected : {-32768, 32767}) {
        EXPECT_EQ(rs->Value("Pequeno").Type(), vb::VarType::Integer);
        EXPECT_EQ(rs->Value("Pequeno").AsInteger(), expected);
        rs->MoveNext();
    }
    for (const char* past : {"32768", "-32769"}) {
        // Only row 11 changes; row 10 stays at -32768, which fits, so the error comes from the
        // value one past the 16-bit range of -32768 to 32767.
        db_.Executa(QStringLiteral("UPDATE Valores SET Pequeno = %1 WHERE Id = 11").arg(QLatin1String(past)));
        EXPECT_EQ(RaisedNumber([&] { db_.AbreRecordset("SELECT Pequeno FROM Valores WHERE Id >= 10"); }),
                  adErrDataConversion)
            << past;
    }
}

// A kept query run again reads every row whether it finds more or fewer than the last time.
TEST_F(SqliteReadTest, AKeptQueryRunAgainReadsEveryRowOfEachRun) {
    Fill(db_);
    const QString sql = QStringLiteral("SELECT Id, Texto FROM Valores WHERE Id <= ? ORDER BY Id");
    // The count grows, shrinks to none and grows again, so a run is followed by both longer and
    // shorter ones. Ids have no gaps, so last is also the number of rows.
    for (const int last : {1, 5, 3, 0, 5}) {
        const auto rs = db_.AbreRecordset(sql, {vb::Variant(last)});
        ASSERT_EQ(rs->RecordCount(), last);
        for (int id = 1; id <= last; ++id, rs->MoveNext()) EXPECT_EQ(vb::CLng(rs->Value("Id")), id);
        EXPECT_TRUE(rs->Eof());
    }
}

// The loader reads the driver's statements with the SQLite library the program links: it must be
// the very library the driver uses.
TEST_F(SqliteReadTest, TheProgramsSqliteIsTheDriversOwn) {
    // The two SQL functions are answered by the library the driver uses, the sqlite3_ calls by the
    // one linked here. The source id also tells apart different sources that carry the same
    // version number.
    QSqlQuery query(db_.Ligacao());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT sqlite_version(), sqlite_source_id()")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QString::fromUtf8(sqlite3_libversion()));
    EXPECT_EQ(query.value(1).toString(), QString::fromUtf8(sqlite3_sourceid()));
    const QStringList parts = query.value(0).toString().split(QLatin1Char('.'));
    ASSERT_GE(parts.size(), 3);
    EXPECT_EQ(parts[0].toInt() * 1000000 + parts[1].toInt() * 1000 + parts[2].toInt(),
              sqlite3_libversion_number());
}
