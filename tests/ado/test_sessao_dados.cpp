#include <QSqlQuery>

#include "ado/AdoError.h"
#include "runtime/Conversions.h"
#include "support/DatabaseTest.h"
#include "support/RaisedError.h"

using namespace ado;
using velmora::test::DatabaseTest;

namespace {

class SessaoDadosTest : public DatabaseTest {
  protected:
    void AddFormula(const QString& nome, const vb::Variant& texto) {
        db().Executa("INSERT INTO kro_Formulas (Nome, TEXTFUNCAO) VALUES (?, ?)", {nome, texto});
    }
    int Count(const QString& table) {
        return vb::CLng(db().AbreRecordset("SELECT COUNT(*) AS n FROM " + table)->Value("n"));
    }
};

}  // namespace

TEST_P(SessaoDadosTest, ReadGivesExactCountAndFirstRowCurrent) {
    for (const char* nome : {"b", "a", "c"}) AddFormula(nome, "x");
    RecordsetRef rs;
    EXPECT_TRUE(db().AbreRecordset(" SELECT Nome From kro_Formulas ORDER BY Nome ", rs));
    ASSERT_EQ(rs->RecordCount(), 3);
    EXPECT_EQ(rs->Value("Nome").AsString(), "a");
    rs->MoveNext();
    EXPECT_EQ(rs->Value("NOME").AsString(), "b");
    RecordsetRef held = rs;
    EXPECT_TRUE(db().AbreRecordset("", "SELECT Nome FROM kro_Formulas WHERE Nome = ?", rs, 1, 0, {"c"}));
    EXPECT_NE(rs, held);  // the variable receives a new recordset; the old one keeps its rows
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(held->RecordCount(), 3);
    EXPECT_TRUE(db().Executa("", "DELETE FROM kro_Formulas WHERE Nome = ?", {"c"}));
    EXPECT_EQ(Count("kro_Formulas"), 2);
    const auto empty = db().AbreRecordset("SELECT Nome FROM kro_Formulas WHERE (Nome = '-1')");
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_TRUE(empty->Eof());
}

TEST_P(SessaoDadosTest, ParametersReachTheDatabaseAsPlainValues) {
    const QString tricky[] = {"O'Neil", "x'); DELETE FROM kro_Formulas; --", "a' OR '1'='1", "?", "%_"};
    for (const QString& value : tricky) AddFormula(value, value);
    AddFormula("kept", "1");
    for (const QString& value : tricky) {
        const auto rs =
            db().AbreRecordset("SELECT Nome, TEXTFUNCAO FROM kro_Formulas WHERE Nome = ?", {value});
        ASSERT_EQ(rs->RecordCount(), 1) << value.toStdString();
        EXPECT_EQ(rs->Value("TEXTFUNCAO").AsString(), value);
    }
    EXPECT_EQ(Count("kro_Formulas"), 6);
    EXPECT_EQ(
        db().AbreRecordset("SELECT Nome FROM kro_Formulas WHERE Nome = ?", {"a' OR '1'='1x"})->RecordCount(),
        0);
}

TEST_P(SessaoDadosTest, AnEmptyTextIsBoundAsAnEmptyTextNotNull) {
    AddFormula(QString(), "sem nome");  // a null QString, as a default-constructed text is
    EXPECT_EQ(db().AbreRecordset("SELECT Nome FROM kro_Formulas WHERE Nome = ?", {QString()})->RecordCount(),
              1);
    EXPECT_EQ(db().AbreRecordset("SELECT Nome FROM kro_Formulas WHERE Nome IS NULL")->RecordCount(), 0);
}

TEST_P(SessaoDadosTest, ColumnsAreFoundInAnyLetterCase) {
    db().Executa(
        "INSERT INTO kro_FichaEstrutura (PRODUTO, ID, ORDEM, OPDEFEITO, FRMQTD) VALUES (?, ?, ?, ?, ?)",
        {"P1", "1_", "00001.", int32_t{-1}, vb::Variant::Null()});
    const auto rs = db().AbreRecordset("SELECT * FROM kro_FichaEstrutura WHERE Produto = ?", {"P1"});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(vb::CLng(rs->Value("OpDefeito")), -1);
    EXPECT_EQ(vb::CLng(rs->Value("OPDEFEITO")), -1);
    EXPECT_EQ(rs->Value("ordem").AsString(), "00001.");
    EXPECT_TRUE(rs->Value("FrmQtd").IsNull());
}

TEST_P(SessaoDadosTest, FieldsAreTypedByTheDeclaredColumnTypes) {
    db().Executa("INSERT INTO kro_FichaEstrutura (PRODUTO, ID, QUANTIDADE, IMPRIME) VALUES (?, ?, ?, ?)",
                 {"P1", "1_", int32_t{3}, true});
    db().Executa("INSERT INTO kro_Programa (PP, NoOF) VALUES (?, ?)", {"PP1", "12"});
    const auto rs = db().AbreRecordset("SELECT * FROM kro_FichaEstrutura");
    EXPECT_EQ(rs->Field("FRMQTD").DefinedSize(), 100);
    EXPECT_TRUE(IsTextType(rs->Field("FRMQTD").Type()));
    EXPECT_EQ(rs->Field("QUANTIDADE").Type(), adDouble);
    EXPECT_EQ(rs->Value("QUANTIDADE").Type(), vb::VarType::Double);
    EXPECT_EQ(rs->Field("IMPRIME").Type(), adSmallInt);
    EXPECT_EQ(rs->Value("IMPRIME").AsInteger(), -1);  // a true flag is stored as -1
    const auto programa = db().AbreRecordset("SELECT Id, NoOF FROM kro_Programa");
    EXPECT_EQ(programa->Field("NoOF").Type(), adInteger);
    EXPECT_EQ(programa->Value("NoOF").AsLong(), 12);
    EXPECT_EQ(programa->Value("Id").Type(), vb::VarType::Long);
    const auto formulas = db().AbreRecordset("SELECT TEXTFUNCAO FROM kro_Formulas");
    EXPECT_EQ(formulas->Field("TEXTFUNCAO").Type(), adLongVarWChar);
}

TEST_P(SessaoDadosTest, DatesComeBackAsDatesFromEveryDriver) {
    db().Executa("CREATE TABLE datas (Id integer, Dia date, Momento timestamp)");
    const vb::DateValue dia{45429.0};         // 2024-05-17
    const vb::DateValue momento{45429.4375};  // 2024-05-17 10:30
    db().Executa("INSERT INTO datas (Id, Dia, Momento) VALUES (?, ?, ?)", {int32_t{1}, dia, momento});
    const auto rs = db().AbreRecordset("SELECT Dia, Momento FROM datas");
    EXPECT_EQ(rs->Field("Dia").Type(), adDate);
    EXPECT_EQ(rs->Field("Momento").Type(), adDBTimeStamp);
    ASSERT_EQ(rs->Value("Dia").Type(), vb::VarType::Date);
    EXPECT_DOUBLE_EQ(rs->Value("Dia").AsDate().serial, dia.serial);
    EXPECT_NEAR(rs->Value("Momento").AsDate().serial, momento.serial, 1e-6);
}

TEST_P(SessaoDadosTest, AFailingStatementRaisesTheDriversMessage) {
    const vb::Error e =
        RaisedError([&] { db().Executa("INSERT INTO tabela_que_nao_existe (x) VALUES (?)", {int32_t{1}}); });
    EXPECT_EQ(e.Number(), adErrProviderFailed);
    EXPECT_TRUE(e.Description().contains("tabela_que_nao_existe", Qt::CaseInsensitive))
        << e.Description().toStdString();
    EXPECT_EQ(e.Source(), "SessaoDados::Executa");
    EXPECT_THROW(db().AbreRecordset("SELECT nada FROM kro_Formulas"), vb::Error);
    AddFormula("still", "works");  // the session is usable afterwards
    EXPECT_EQ(Count("kro_Formulas"), 1);
}

TEST_P(SessaoDadosTest, ARolledBackTransactionLeavesTheTableAsItWas) {
    AddFormula("antes", "1");
    db().IniciaTransacao();
    db().Executa("DELETE FROM kro_Formulas WHERE Nome = ?", {"antes"});
    AddFormula("durante", "2");
    EXPECT_THROW(db().Executa("INSERT INTO kro_Formulas (Nome) VALUES (NULL)"),
                 vb::Error);  // Nome is required
    db().AnulaTransacao();
    const auto rs = db().AbreRecordset("SELECT Nome FROM kro_Formulas");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("Nome").AsString(), "antes");
    db().IniciaTransacao();
    AddFormula("depois", "4");
    db().ConfirmaTransacao();
    EXPECT_EQ(Count("kro_Formulas"), 2);
}

TEST_P(SessaoDadosTest, RepeatedReadsReuseTheStatementWithNewValues) {
    for (int i = 0; i < 20; ++i) AddFormula(QStringLiteral("f%1").arg(i), QString::number(i));
    for (int i = 0; i < 20; ++i) {
        const auto rs = db().AbreRecordset("SELECT TEXTFUNCAO FROM kro_Formulas WHERE Nome = ?",
                                           {QStringLiteral("f%1").arg(i)});
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->Value("TEXTFUNCAO").AsString(), QString::number(i));
    }
}

TEST_P(SessaoDadosTest, TableChangesAreSeenByLaterReads) {
    db().Executa("ALTER TABLE kro_Formulas ADD Funcao varchar(50) NULL");
    const auto rs = db().AbreRecordset("SELECT * FROM kro_Formulas ");
    EXPECT_TRUE(rs->Fields().Contains(u"Funcao"));
    db().Executa("ALTER TABLE kro_Formulas DROP COLUMN Funcao");
    EXPECT_FALSE(db().AbreRecordset("SELECT * FROM kro_Formulas ")->Fields().Contains(u"Funcao"));
}

TEST_P(SessaoDadosTest, TheConnectionServesAComponentWithItsOwnQuery) {
    db().Executa("INSERT INTO Grupos (Cod, Descr) VALUES (?, ?)", {"G1", "Portas"});
    QString name;
    EXPECT_TRUE(db().LigacaoGet(name));
    QSqlQuery query(QSqlDatabase::database(name, false));
    ASSERT_TRUE(query.exec("SELECT Cod, Descr FROM Grupos"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(1).toString(), "Portas");
}

TEST_P(SessaoDadosTest, AHierarchicalReadGivesEachParentItsChildren) {
    const std::tuple<const char*, const char*, const char*> lines[] = {
        {"1_", "0_", "00001."},
        {"2_", "1_", "00001.00001."},
        {"3_", "1_", "00001.00002."},
        {"4_", "2_", "00001.00001.00001."},
    };
    for (const auto& [id, parent, ordem] : lines)
        db().Executa("INSERT INTO kro_FichaEstrutura (PRODUTO, ID, PARENT, ORDEM) VALUES ('P', ?, ?, ?)",
                     {id, parent, ordem});
    const QString children = "SELECT ID, PARENT FROM kro_FichaEstrutura WHERE PRODUTO = ? ORDER BY ORDEM";
    RecordsetRef rs;
    db().AbreRecordsetHierarquico(
        "SELECT ID, PARENT FROM kro_FichaEstrutura WHERE PRODUTO = ? ORDER BY ORDEM", {"P"},
        {ShapeChild{"Filhos",
                    children,
                    {"P"},
                    "ID",
                    "PARENT",
                    {ShapeChild{"Netos", children, {"P"}, "ID", "PARENT", {}}}},
         ShapeChild{"Raiz", children, {"P"}, "PARENT", "ID", {}}},
        rs);
    ASSERT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(rs->Field("Filhos").Type(), adChapter);
    const auto first = rs->Field("Filhos").Chapter();
    ASSERT_EQ(first->RecordCount(), 2);
    EXPECT_EQ(first->Value("ID").AsString(), "2_");
    const auto grandchildren = first->Field("Netos").Chapter();
    ASSERT_EQ(grandchildren->RecordCount(), 1);
    EXPECT_EQ(grandchildren->Value("ID").AsString(), "4_");
    first->MoveNext();
    EXPECT_EQ(rs->Field("Filhos").Chapter()->Value("ID").AsString(), "3_");  // the same child recordset
    EXPECT_EQ(rs->Field("Raiz").Chapter()->RecordCount(), 0);                // "0_" is no line's ID
    rs->MoveLast();
    EXPECT_EQ(rs->Field("filhos").Chapter()->RecordCount(), 0);
    EXPECT_EQ(rs->Value("ID").AsString(), "3_");  // stored order: 1_, 2_, 4_, 3_
    EXPECT_EQ(rs->Field("Raiz").Chapter()->Value("ID").AsString(), "1_");
}

VELMORA_INSTANTIATE_DATABASE_TESTS(SessaoDadosTest);
