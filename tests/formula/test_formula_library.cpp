/*
 * Tests the formula library against a real SQLite table: Save, Ler, Remove and FuncoesGet work on
 * its rows, and ExtraiNome derives from a text the name it is stored under. Grava and Textos go
 * straight to the table, so a test can set up rows that Save would not write and see what a call
 * left behind. The later tests cover errors, which carry the name of the failing operation as
 * their source, and a run's shared reads, which answer in place of the table.
 */
#include <QStringList>

#include "FormulasDb.h"
#include "runtime/VbError.h"
#include "support/RaisedError.h"

namespace {

// The source of the error that a statement raises; "" when it raises none.
template <class Statement>
QString SourceOfError(Statement&& statement) {
    return RaisedError(statement).Source();
}

QString TextoLongo(int tamanho) {
    QString texto;
    // The running digits make a lost, repeated or swapped piece of the text visible.
    for (int i = 0; texto.size() < tamanho; ++i) texto += QString::number(i % 10);
    // The header is exactly 20 characters long, 16 for the first line, 2 for the line break and 2
    // blanks, so replacing 20 digits keeps the length. A tamanho below 16 would cut into the name.
    texto.replace(0, 20, QStringLiteral("Function Longa()\r\n  "));
    return texto.left(tamanho);
}

}  // namespace

using FormulaLibrary = FormulasDb;

TEST_F(FormulaLibrary, LerOfAMissingEmptyOrNullTextIsBlank) {
    Grava("Vazia", vb::Variant(""));
    Grava("Nula", vb::Variant::Null());
    Grava("Cheia", vb::Variant("Function Cheia()\r\nCheia = 1\r\nEnd Function"));
    // A missing row, an empty text and a null all read as blank, so a caller of Ler cannot tell
    // them apart.
    EXPECT_EQ(biblioteca.Ler("Nenhuma"), "");
    EXPECT_EQ(biblioteca.Ler("Vazia"), "");
    EXPECT_EQ(biblioteca.Ler("Nula"), "");
    EXPECT_EQ(biblioteca.Ler("Cheia"), "Function Cheia()\r\nCheia = 1\r\nEnd Function");
}

TEST_F(FormulaLibrary, LongTextsTravelInPiecesAndComeBackWhole) {
    // The lengths lie just below, at and just above 1000, and 2500 is not a multiple of it, so a
    // mistake at a piece's edge would show.
    for (int tamanho : {999, 1000, 1001, 2500}) {
        const QString texto = TextoLongo(tamanho);
        ASSERT_EQ(biblioteca.ExtraiNome(texto), "Longa");
        EXPECT_TRUE(biblioteca.Save(texto));
        // All four texts have the name Longa, so a list of one also shows that each Save replaced
        // the row before it.
        EXPECT_EQ(Textos("Longa"), QStringList{texto}) << tamanho;
        EXPECT_EQ(biblioteca.Ler("Longa"), texto) << tamanho;
    }
}

TEST_F(FormulaLibrary, SaveInsertsThenReplaces) {
    const QString modelo = biblioteca.FunctionNew();
    EXPECT_TRUE(biblioteca.Save(modelo));
    EXPECT_EQ(Textos("NovaFuncao"), QStringList{modelo});
    // The addition comes after the first parenthesis, so the name stays NovaFuncao and this Save
    // finds the row to replace.
    const QString mudado = modelo + QStringLiteral("\r\n' mudada");
    EXPECT_TRUE(biblioteca.Save(mudado));
    EXPECT_EQ(Textos("NovaFuncao"), QStringList{mudado});
}

TEST_F(FormulaLibrary, AShorterTextReplacesAllOfTheOldOne) {
    EXPECT_TRUE(biblioteca.Save(TextoLongo(2500)));
    const QString curto = QStringLiteral("Function Longa()\r\nLonga = 2\r\nEnd Function");
    EXPECT_TRUE(biblioteca.Save(curto));
    // Nothing of the 2500 characters may remain after the end of the short text.
    EXPECT_EQ(biblioteca.Ler("Longa"), curto);
}

TEST_F(FormulaLibrary, ANameWithAnEmptyTextCountsAsAbsent) {
    Grava("Vazia", vb::Variant(""));
    const QString texto = QStringLiteral("Function Vazia()\r\nVazia = 0\r\nEnd Function");
    EXPECT_TRUE(biblioteca.Save(texto));
    // Save takes the blank text for a missing function and inserts, so the old empty row stays and
    // the name now has two rows.
    EXPECT_EQ(Textos("Vazia"), (QStringList{"", texto}));
}

TEST_F(FormulaLibrary, ATextWithoutParenthesisIsSavedUnderTheEmptyName) {
    // With no parenthesis ExtraiNome finds no name, yet the text is still stored and can be read
    // back, even through a null QString.
    EXPECT_TRUE(biblioteca.Save("Dim x"));
    EXPECT_EQ(Textos(QStringLiteral("")), QStringList{"Dim x"});
    EXPECT_EQ(biblioteca.Ler(QString()), "Dim x");
}

TEST_F(FormulaLibrary, ExtraiNomeTakesWhatLiesBetweenTheFirstBlankAndTheFirstParenthesis) {
    // Outer blanks are dropped first; then the name runs from after the first blank to the first
    // parenthesis. Two blanks leave one in front, as in " Dupla", and a tab does not count as a
    // blank. With no blank the name starts at the beginning, as in "Area()". In "f(a b)" the blank
    // comes after the parenthesis, so nothing is left.
    const std::pair<vb::Variant, const char*> casos[] = {
        {vb::Variant("Function NovaFuncao(Ambiente) "), "NovaFuncao"},
        {vb::Variant("   Function Area()   "), "Area"},
        {vb::Variant("Area()"), "Area"},
        {vb::Variant("Function  Dupla()"), " Dupla"},
        {vb::Variant("f(a b)"), ""},
        {vb::Variant("Function Sem"), ""},
        {vb::Variant("Function\tTab()"), "Function\tTab"},
        {vb::Variant(""), ""},
        {vb::Variant::Null(), ""},
        {vb::Variant(int32_t(12)), ""},
    };
    for (const auto& [texto, nome] : casos) EXPECT_EQ(biblioteca.ExtraiNome(texto), QString::fromUtf8(nome));
}

TEST_F(FormulaLibrary, FunctionNewIsTheFiveLineTemplate) {
    const QStringList linhas = biblioteca.FunctionNew().split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "Function NovaFuncao(Ambiente) ");
    EXPECT_EQ(linhas[2], "    Result = Ambiente.Largura *  Ambiente.Altura ");
    EXPECT_EQ(linhas[4], "End Function");
    // The lengths pin down the trailing blanks too: the first line has 29 visible characters and
    // one blank at its end, 30 in all.
    const qsizetype tamanhos[] = {30, 30, 49, 27, 12};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(linhas[i].size(), tamanhos[i]) << i;
}

TEST_F(FormulaLibrary, RemoveDeletesTheRowsOfTheName) {
    Grava("Uma", vb::Variant("a"));
    Grava("Outra", vb::Variant("c"));
    // Removing a name that has no rows still counts as success and touches no other row.
    EXPECT_TRUE(biblioteca.Remove("Nenhuma"));
    EXPECT_EQ(Textos("Uma"), QStringList{"a"});
    EXPECT_TRUE(biblioteca.Remove("Uma"));
    EXPECT_TRUE(Textos("Uma").isEmpty());
    EXPECT_EQ(Textos("Outra"), QStringList{"c"});
}

TEST_F(FormulaLibrary, FuncoesGetListsTheNamesInOrder) {
    // The rows go in against the alphabet, so the expected order cannot come from insertion.
    Grava("Beta", vb::Variant("b"));
    Grava("Alfa", vb::Variant("a"));
    ado::RecordsetRef rs = ado::Recordset::Create();
    EXPECT_TRUE(biblioteca.FuncoesGet(rs));
    ASSERT_EQ(rs->RecordCount(), 2);
    // The two spellings of the field name show that the lookup ignores letter case.
    EXPECT_EQ(rs->Value("nome"), vb::Variant("Alfa"));
    rs->MoveNext();
    EXPECT_EQ(rs->Value("Nome"), vb::Variant("Beta"));
}

TEST_F(FormulaLibrary, NamesTravelAsParameters) {
    // Pasted into the SQL text, this name would match every row; bound as a parameter it matches
    // none, and Alfa survives the Remove.
    const QString nome = QStringLiteral("x' OR '1'='1");
    Grava("Alfa", vb::Variant("a"));
    EXPECT_EQ(biblioteca.Ler(nome), "");
    EXPECT_TRUE(biblioteca.Remove(nome));
    EXPECT_EQ(Textos("Alfa"), QStringList{"a"});
}

TEST_F(FormulaLibrary, ErrorsLeaveUnderTheOperationsName) {
    // The trigger blocks only inserts, so Save's read succeeds and the error has to come from the
    // insert.
    dados.Executa(
        QStringLiteral("CREATE TRIGGER sem_insercao BEFORE INSERT ON kro_Formulas "
                       "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    EXPECT_EQ(SourceOfError([&] { biblioteca.Save("Function Nova()"); }), "Inserir");
    dados.Executa(QStringLiteral("DROP TRIGGER sem_insercao"));
    Grava("Velha", vb::Variant("Function Velha()"));
    dados.Executa(
        QStringLiteral("CREATE TRIGGER sem_alteracao BEFORE UPDATE ON kro_Formulas "
                       "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    // Velha already has a text, so Save takes the update path, which the second trigger refuses.
    EXPECT_EQ(SourceOfError([&] { biblioteca.Save("Function Velha() ' nova"); }), "Alterar");
    dados.Executa(QStringLiteral("DROP TABLE kro_Formulas"));
    ado::RecordsetRef rs;
    EXPECT_EQ(SourceOfError([&] { biblioteca.Ler("Velha"); }), "Ler");
    // Save reads before it writes, so with the table gone it fails in Ler and the error keeps that
    // inner source.
    EXPECT_EQ(SourceOfError([&] { biblioteca.Save("Function Velha()"); }), "Ler");
    EXPECT_EQ(SourceOfError([&] { biblioteca.Remove("Velha"); }), "Remove");
    EXPECT_EQ(SourceOfError([&] { biblioteca.FuncoesGet(rs); }), "FuncoesGet");
}

// A run's reads give every name the text read the first time, whichever string asks for it and
// however often; a text stored for a name asked before is what that name gives from then on.
TEST_F(FormulaLibrary, ARunsReadsGiveEachNameItsFirstTextWhicheverStringAsks) {
    Grava(QStringLiteral("Area"), vb::Variant(QStringLiteral("Function Area()\r\nEnd Function")));
    const auto leituras = std::make_shared<LeiturasBiblioteca>();
    biblioteca.Leituras(leituras);
    const QString nome = QStringLiteral("Area");
    // A name with no row is asked as well, because the blank answer must be remembered like a
    // text.
    const QString sobra = QStringLiteral("Largura*2");
    ASSERT_EQ(biblioteca.Ler(nome), QStringLiteral("Function Area()\r\nEnd Function"));
    ASSERT_EQ(biblioteca.Ler(sobra), QString());
    // The table now says the opposite of what was read: Area is gone and sobra has a text. Only
    // the remembered answers can satisfy the loop.
    dados.Executa(QStringLiteral("DELETE FROM kro_Formulas"));
    Grava(sobra, vb::Variant(QStringLiteral("Function X()\r\nEnd Function")));
    for (int vez = 0; vez < 3; ++vez) {
        EXPECT_EQ(biblioteca.Ler(nome), QStringLiteral("Function Area()\r\nEnd Function"));
        // The same characters in a separate string must find the same entry.
        EXPECT_EQ(biblioteca.Ler(QString::fromUtf8("Area")),
                  QStringLiteral("Function Area()\r\nEnd Function"));
        EXPECT_EQ(biblioteca.Ler(sobra), QString());
    }
    leituras->GuardaTexto(QString::fromUtf8("Area"),
                          QStringLiteral("Function Area()\r\nArea = 1\r\nEnd Function"));
    EXPECT_EQ(biblioteca.Ler(nome), QStringLiteral("Function Area()\r\nArea = 1\r\nEnd Function"));
    // Many further entries must not push out or disturb the earlier one.
    for (int outro = 0; outro < 200; ++outro)
        leituras->GuardaTexto(QString::number(outro), QString::number(outro));
    EXPECT_EQ(biblioteca.Ler(nome), QStringLiteral("Function Area()\r\nArea = 1\r\nEnd Function"));
    EXPECT_EQ(biblioteca.Ler(QStringLiteral("150")), QStringLiteral("150"));
    biblioteca.Leituras(nullptr);
    // Without the shared reads the table answers again, and it no longer has Area.
    EXPECT_EQ(biblioteca.Ler(nome), QString());
}
