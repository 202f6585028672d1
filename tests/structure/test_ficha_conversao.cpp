// The one-off upgrade of the structure table's and the formula library's columns, on an
// old-shaped database and on an upgraded one.
#include "FichaTeste.h"
#include "formula/cScript.h"
#include "runtime/Conversions.h"

namespace {

// Checks the upgrade that ConverteTabelas makes to the two tables. Most tests first replace one or
// both with an old-shaped copy, then run the upgrade and look at the columns and the stored texts.
// Colunas gives a snapshot of names and sizes, and comparing two of them shows whether a run
// changed the schema; the first snapshot therefore has to be taken before the run under test.
class FichaConversao : public FichaTeste {
  protected:
    // kro_FichaEstrutura as it was: formula columns 50 wide, no label or price-influence column.
    void TabelaFichaAntiga() {
        db().Executa("DROP TABLE kro_FichaEstrutura");
        db().Executa(
            "CREATE TABLE kro_FichaEstrutura (PRODUTO varchar(25) NOT NULL, ORDEM varchar(255) NULL, "
            "ID varchar(20) NOT NULL, PARENT varchar(20) NULL, GRUPO varchar(2) NULL, TIPO varchar(2) NULL, "
            "CODIGO varchar(25) NULL, DESCRICAO varchar(100) NULL, NOME varchar(100) NULL, "
            "QUANTIDADE double precision NULL, FRMQTD varchar(50) NULL, FRMAREA varchar(50) NULL, "
            "PERDAS double precision NULL, IMPRIME smallint NULL, OBRIGATORIO smallint NULL, "
            "COMERCIAL smallint NULL, OPDEFEITO smallint NULL)");
        db().Executa("CREATE INDEX ix_kro_FichaEstrutura_Produto ON kro_FichaEstrutura (PRODUTO, ORDEM)");
        // One row has both formulas, the other leaves its formula, losses and flag columns Null,
        // so the upgrade has to carry over long texts and Nulls alike.
        db().Executa(
            "INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, DESCRICAO, NOME, "
            "QUANTIDADE, FRMQTD, FRMAREA, PERDAS, IMPRIME, OBRIGATORIO, COMERCIAL, OPDEFEITO) VALUES "
            "(?, ?, ?, '0_', 'ES', 'SP', 'Estrutura', 'Estrutura', 1, ?, ?, 0, -1, 0, 0, 0)",
            {"P1", "00001.", "1_", kFormula50, "Ambiente.MD1 * Ambiente.MD2"});
        db().Executa(
            "INSERT INTO kro_FichaEstrutura (PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, DESCRICAO, NOME) "
            "VALUES ('P1', '00002.', '2_', '0_', 'KE', 'SP', 'Kit de Montagem', 'Kit de Montagem')");
    }
    // kro_Formulas with the function texts in the old column, under `coluna` as written.
    void TabelaFormulasAntiga(const char* coluna, bool comLinhas) {
        db().Executa("DROP TABLE kro_Formulas");
        // `coluna` goes into the SQL as it stands: bare, its letter case is up to the backend,
        // while with quotes around it the name keeps its case.
        db().Executa(
            QString("CREATE TABLE kro_Formulas (Nome varchar(50) NOT NULL, %1 TEXT NULL)").arg(coluna));
        if (!comLinhas) return;
        const QString insere = QString("INSERT INTO kro_Formulas (Nome, %1) VALUES (?, ?)").arg(coluna);
        db().Executa(insere, {"B", "Function B()\nB = 2\nEnd Function"});
        db().Executa(insere, {"A", "Function A()\nA = 1\nEnd Function"});
        // A function without a text: its Null has to arrive as Null, not as an empty text.
        db().Executa(insere, {"N", vb::Variant::Null()});
    }
    // The tables' columns as "NAME:size", in table order.
    QString Colunas(const char* tabela) {
        ado::RecordsetRef rs = db().AbreRecordset(QString("SELECT * FROM %1").arg(tabela));
        QStringList colunas;
        // Upper case, because backends can report an unquoted name in different cases.
        for (const ado::Field& campo : rs->Fields())
            colunas << campo.Name().toUpper() + u':' + QString::number(campo.DefinedSize());
        return colunas.join(u' ');
    }
    bool TemColuna(const char* tabela, const QString& nome) {
        // `nome` has to be in upper case. The colon closes it, so a longer name is not taken for
        // it, and TEXTFUNCAO does not pass for FUNCAO because the match starts at the first
        // letter.
        for (const QString& coluna : Colunas(tabela).split(u' '))
            if (coluna.startsWith(nome + u':')) return true;
        return false;
    }
    vb::Variant Valor(const QString& sql) {
        ado::RecordsetRef rs = db().AbreRecordset(sql);
        // No row gives an Empty value, which is not Null, so an IsNull check on the result fails
        // when the row itself is missing.
        return rs->Eof() ? vb::Variant() : rs->Field(0).Value();
    }
    const QString kFormula50 = QString("Ambiente.MD1 * 2 + Ambiente.MD2 * 3 + Ambiente.PAD");  // 49 long
};

TEST_P(FichaConversao, AnOldDatabaseIsUpgradedAndASecondRunChangesNothing) {
    TabelaFichaAntiga();
    TabelaFormulasAntiga("Funcao", true);
    ASSERT_TRUE(ficha.ConverteTabelas());

    ado::RecordsetRef rs = db().AbreRecordset("SELECT * FROM kro_FichaEstrutura ORDER BY ORDEM");
    EXPECT_EQ(rs->Field("FRMQTD").DefinedSize(), 100);
    EXPECT_EQ(rs->Field("FRMAREA").DefinedSize(), 100);
    EXPECT_TRUE(rs->Fields().Contains(u"ETQIMPRIME"));
    EXPECT_TRUE(rs->Fields().Contains(u"INFLUENCIAPVP"));
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Value("FRMQTD").AsString(), kFormula50);
    EXPECT_EQ(rs->Value("FRMAREA").AsString(), QString("Ambiente.MD1 * Ambiente.MD2"));
    // A formula 100 long now fits on every backend.
    db().Executa("UPDATE kro_FichaEstrutura SET FRMQTD = ? WHERE ID = '2_'", {QString(100, u'x')});

    EXPECT_FALSE(TemColuna("kro_Formulas", "FUNCAO"));
    cScript biblioteca;
    biblioteca.DataAccess(&db());
    EXPECT_EQ(biblioteca.Ler("A"), QString("Function A()\nA = 1\nEnd Function"));
    EXPECT_EQ(biblioteca.Ler("B"), QString("Function B()\nB = 2\nEnd Function"));
    EXPECT_TRUE(Valor("SELECT TEXTFUNCAO FROM kro_Formulas WHERE Nome = 'N'").IsNull());

    // Taken after the first run. A column added, resized or moved by the second run would make
    // these texts differ, and a function text appended again would show in Ler("A").
    const QString ficha1 = Colunas("kro_FichaEstrutura"), formulas1 = Colunas("kro_Formulas");
    ASSERT_TRUE(ficha.ConverteTabelas());
    EXPECT_EQ(Colunas("kro_FichaEstrutura"), ficha1);
    EXPECT_EQ(Colunas("kro_Formulas"), formulas1);
    EXPECT_EQ(biblioteca.Ler("A"), QString("Function A()\nA = 1\nEnd Function"));
    EXPECT_EQ(vb::CLng(Valor("SELECT COUNT(*) FROM kro_FichaEstrutura")), 2);
}

TEST_P(FichaConversao, TheCurrentSchemaIsLeftAsItIs) {
    const QString ficha1 = Colunas("kro_FichaEstrutura"), formulas1 = Colunas("kro_Formulas");
    ASSERT_TRUE(ficha.ConverteTabelas());
    EXPECT_EQ(Colunas("kro_FichaEstrutura"), ficha1);
    EXPECT_EQ(Colunas("kro_Formulas"), formulas1);
}

TEST_P(FichaConversao, AnEmptyOldFormulaTableGetsTheNewColumn) {
    TabelaFormulasAntiga("Funcao", false);
    ASSERT_TRUE(ficha.ConverteTabelas());
    // With no rows there is no text to move, yet the old column still has to be replaced: two
    // columns remain, Nome and TEXTFUNCAO.
    EXPECT_EQ(Colunas("kro_Formulas").split(u' ').size(), 2);
    EXPECT_TRUE(TemColuna("kro_Formulas", "TEXTFUNCAO"));
    EXPECT_FALSE(TemColuna("kro_Formulas", "FUNCAO"));
}

TEST_P(FichaConversao, AnOldColumnThatDiffersInLetterCaseIsNotConverted) {
    TabelaFormulasAntiga("\"FUNCAO\"", true);
    // The new column is added by hand so that the last query has something to select; its Null
    // shows that no text was copied from FUNCAO.
    db().Executa("ALTER TABLE kro_Formulas ADD TEXTFUNCAO TEXT NULL");
    ASSERT_TRUE(ficha.ConverteTabelas());
    EXPECT_TRUE(TemColuna("kro_Formulas", "FUNCAO"));
    EXPECT_TRUE(Valor("SELECT TEXTFUNCAO FROM kro_Formulas WHERE Nome = 'A'").IsNull());
}

TEST_P(FichaConversao, ANewColumnAlreadyThereTakesTheOldTextAfterItsOwn) {
    TabelaFormulasAntiga("Funcao", true);
    db().Executa("ALTER TABLE kro_Formulas ADD TEXTFUNCAO TEXT NULL");
    // The SQL literal '''x' is the two characters 'x. The old text has to follow them directly,
    // with nothing between, and the old column must then be gone.
    db().Executa("UPDATE kro_Formulas SET TEXTFUNCAO = '''x' WHERE Nome = 'A'");
    ASSERT_TRUE(ficha.ConverteTabelas());
    EXPECT_EQ(vb::CStr(Valor("SELECT TEXTFUNCAO FROM kro_Formulas WHERE Nome = 'A'")),
              QString("'xFunction A()\nA = 1\nEnd Function"));
    EXPECT_FALSE(TemColuna("kro_Formulas", "FUNCAO"));
}

TEST_P(FichaConversao, ItsErrorsLeaveUnderItsName) {
    // Without the table the upgrade fails inside, and the error must come out carrying the
    // operation's name.
    db().Executa("DROP TABLE kro_Formulas");
    const vb::Error erro = ErroDe([&] { ficha.ConverteTabelas(); });
    EXPECT_EQ(erro.Source(), QString("Ficha de Estrutura::ConverteTabelas"));
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FichaConversao);

}  // namespace
