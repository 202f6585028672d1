/*
 * Changes recordsets and checks, through separate queries, what has reached the tables of each
 * database the suite is run on. Two paths are covered. A recordset from AbreRecordset gathers its
 * changes in memory until GravaRecordset writes them together; one from AbreRecordsetAlteracao
 * stores a row at its Update, or when the cursor leaves the changed row.
 */
#include "ado/AdoError.h"
#include "runtime/Conversions.h"
#include "support/DatabaseTest.h"
#include "support/RaisedError.h"

using namespace ado;
using velmora::test::DatabaseTest;

namespace {

class WriteBackTest : public DatabaseTest {
  protected:
    // Reads the first column as text through a new query, so it shows what the tables hold and not
    // what a recordset has pending. Callers give an ORDER BY where order matters and COALESCE
    // where a Null may come.
    QStringList Names(const QString& sql, const Params& params = {}) {
        QStringList names;
        const auto rs = db().AbreRecordset(sql, params);
        for (; !rs->Eof(); rs->MoveNext()) names << vb::CStr(rs->Field(0).Value());
        return names;
    }
};

}  // namespace

TEST_P(WriteBackTest, AddedRowsOfATemplateAreStoredByGravaRecordset) {
    RecordsetRef rs;
    // The condition matches no row: the query only supplies the columns for the rows added below.
    db().AbreRecordset(" SELECT Nome, TEXTFUNCAO From kro_Formulas WHERE (Nome = '-1') ", rs);
    for (const char* nome : {"Area", "Perimetro"}) {
        rs->AddNew();
        rs->SetValue("Nome", nome);
        rs->Field("TEXTFUNCAO").AppendChunk("Function ");
        rs->Field("TEXTFUNCAO").AppendChunk(QString::fromUtf8(nome));
        rs->Update();
    }
    EXPECT_TRUE(Names("SELECT Nome FROM kro_Formulas").isEmpty());  // in memory until written
    RecordsetRef same = rs;
    EXPECT_TRUE(db().GravaRecordset(rs));
    EXPECT_EQ(rs, same);
    EXPECT_EQ(Names("SELECT TEXTFUNCAO FROM kro_Formulas ORDER BY Nome"),
              (QStringList{"Function Area", "Function Perimetro"}));
    db().GravaRecordset(rs);  // nothing is pending: nothing is written twice
    EXPECT_EQ(Names("SELECT Nome FROM kro_Formulas").size(), 2);
}

TEST_P(WriteBackTest, AnIdentityColumnThatWasNotGivenIsLeftToTheTable) {
    RecordsetRef rs;
    db().AbreRecordset("SELECT PP, Serie, NoOF, Id, Etiqueta FROM kro_Programa WHERE id = -1", rs);
    for (int i = 1; i <= 3; ++i) {
        rs->AddNew();
        rs->SetValue("PP", "PP1");
        rs->SetValue("NoOF", QString::number(i));
        rs->SetValue("Etiqueta", true);
        rs->Update();
    }
    rs->Filter("NoOF = 2");
    // Changes a row that is added but not yet written, so the insert must carry the later value.
    // True is stored as -1, which gives -1, 0, -1 in order of NoOF.
    rs->SetValue("Etiqueta", int32_t{0});
    rs->Update();
    rs->Filter("");
    db().GravaRecordset(rs);
    EXPECT_EQ(Names("SELECT Etiqueta FROM kro_Programa ORDER BY NoOF"), (QStringList{"-1", "0", "-1"}));
    // Id was selected but never set; three different values show that the table numbered the rows
    // itself.
    EXPECT_EQ(Names("SELECT COUNT(DISTINCT Id) FROM kro_Programa"), QStringList{"3"});
}

TEST_P(WriteBackTest, ChangedRowsAreUpdatedByKey) {
    for (const char* cod : {"G1", "G2"})
        db().Executa("INSERT INTO Grupos (Cod, Descr) VALUES (?, ?)", {cod, "old"});
    RecordsetRef rs;
    db().AbreRecordset("SELECT Cod, Descr FROM Grupos ORDER BY Cod", rs);
    rs->MoveNext();
    rs->SetValue("Descr", "new");
    rs->Update();
    rs->AddNew();
    rs->SetValue("Cod", "G3");
    rs->Update();
    // One call writes an update and an insert: G2 gets its new text, and G3 is added with the
    // Descr that was not set left Null.
    db().GravaRecordset(rs);
    EXPECT_EQ(Names("SELECT COALESCE(Descr, '-') FROM Grupos ORDER BY Cod"),
              (QStringList{"old", "new", "-"}));
}

TEST_P(WriteBackTest, OpenedForChangeEachUpdateIsStoredAtOnce) {
    db().Executa("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)", {"F", "velho"});
    RecordsetRef rs;
    db().AbreRecordsetAlteracao("SELECT Nome, TEXTFUNCAO FROM kro_Formulas WHERE Nome = ?", rs, {"F"});
    ASSERT_EQ(rs->RecordCount(), 1);
    // The first chunk replaces the text that was read and the next one adds to it: 'velho' is gone
    // and 'novo ' + 'texto' remains.
    rs->Field("TEXTFUNCAO").AppendChunk("novo ");
    rs->Field("TEXTFUNCAO").AppendChunk("texto");
    rs->Update();
    EXPECT_EQ(Names("SELECT TEXTFUNCAO FROM kro_Formulas"), QStringList{"novo texto"});
}

TEST_P(WriteBackTest, RowsWithoutAKeyAreFoundByTheirOriginalValues) {
    for (const char* id : {"1_", "2_"})
        db().Executa(
            "INSERT INTO kro_FichaEstrutura (PRODUTO, ID, QUANTIDADE, FRMQTD) VALUES ('P', ?, 1, NULL)",
            {id});
    RecordsetRef rs;
    db().AbreRecordsetAlteracao("SELECT PRODUTO, ID, QUANTIDADE, FRMQTD FROM kro_FichaEstrutura ORDER BY ID",
                                rs);
    rs->MoveNext();
    rs->SetValue("FRMQTD", "MD1 * 2");
    // A search by the new values would find nothing, as the table still holds a QUANTIDADE of 1
    // and a Null FRMQTD. ID separates the two rows.
    rs->SetValue("QUANTIDADE", 4.5);
    rs->MoveFirst();  // leaving a changed row stores it, as ADO does
    EXPECT_EQ(Names("SELECT COALESCE(FRMQTD, '-') FROM kro_FichaEstrutura ORDER BY ID"),
              (QStringList{"-", "MD1 * 2"}));
    EXPECT_EQ(Names("SELECT QUANTIDADE FROM kro_FichaEstrutura WHERE ID = '2_'"), QStringList{"4.5"});
}

// Without a key and with only long texts read, nothing tells the changed row from the others.
TEST_P(WriteBackTest, ARowThatCannotBeFoundAgainIsRefusedAndNoRowChanges) {
    db().Executa("CREATE TABLE notas_sem_chave (Texto TEXT NULL)");
    for (const char* text : {"a", "b"})
        db().Executa("INSERT INTO notas_sem_chave (Texto) VALUES (?)", {text});
    RecordsetRef rs;
    db().AbreRecordsetAlteracao("SELECT Texto FROM notas_sem_chave ORDER BY Texto", rs);
    ASSERT_EQ(rs->Field("Texto").Type(), adLongVarWChar);
    rs->SetValue("Texto", "c");
    EXPECT_EQ(RaisedNumber([&] { rs->Update(); }), adErrProviderFailed);
    EXPECT_EQ(Names("SELECT Texto FROM notas_sem_chave ORDER BY Texto"), (QStringList{"a", "b"}));
}

TEST_P(WriteBackTest, AFailedWriteStoresNoneOfTheRows) {
    db().Executa("INSERT INTO Grupos (Cod, Descr) VALUES ('G2', 'x')");
    RecordsetRef rs;
    db().AbreRecordset("SELECT Cod, Descr FROM Grupos WHERE Cod = '-1'", rs);
    for (const char* cod : {"G1", "G2"}) {  // G2 exists: its insert fails
        rs->AddNew();
        rs->SetValue("Cod", cod);
        rs->Update();
    }
    // G1 comes first and would succeed alone, so finding only G2 afterwards shows that the whole
    // write was undone.
    EXPECT_THROW(db().GravaRecordset(rs), vb::Error);
    EXPECT_EQ(Names("SELECT Cod FROM Grupos"), QStringList{"G2"});
}

TEST_P(WriteBackTest, ARowAddedWithItsValuesIsStoredAtOnceWhenOpenedForChange) {
    RecordsetRef rs;
    db().AbreRecordsetAlteracao("SELECT Cod, Descr FROM Grupos WHERE Cod = '-1'", rs);
    const int fields[] = {rs->Fields().IndexOf("Cod")};
    vb::Variant values[] = {QStringLiteral("G1")};
    // Fields and values pair up by position, and this form needs no Update: the row is stored by
    // the call itself.
    rs->AddNew(fields, values);
    EXPECT_EQ(Names("SELECT COALESCE(Descr, '-') FROM Grupos WHERE Cod = 'G1'"), QStringList{"-"});
}

// GoogleTest runs TEST_P tests only for the parameters a suite is instantiated with, so without
// this line none of them would run.
VELMORA_INSTANTIATE_DATABASE_TESTS(WriteBackTest);
