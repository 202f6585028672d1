// The cover-sheet simulation of a quote door group and of a manufacturing order, and its errors.
#include "PortaTeste.h"
#include "runtime/Conversions.h"
#include "structure/colOpcFichEstr.h"

namespace {

// Simulates a door group of a quote, or an order, for the cover sheet and checks the rows, the
// quantities and the failures. SimulacaoParaFolhadeRosto reads the quote or the order, loads the
// sheet of its article and hands back a recordset of the lines to print. The quote number decides
// which is read: "0" means the order, and other text, even "", means the quote. A successful call
// puts grid mode back as it was, while a failed one leaves it off.
class FolhaDeRosto : public PortaTeste {
  protected:
    ado::RecordsetRef Simula(const QString& sNoOF, const QString& sNoOrc, const QString& sAnoOrc,
                             int32_t grupo = 1) {
        ado::RecordsetRef rs;
        EXPECT_TRUE(ficha.SimulacaoParaFolhadeRosto("A", sNoOF, "2026", sNoOrc, sAnoOrc, grupo, rs));
        return rs;
    }
    // Scans from the first row on each call, so calls may come in a different order from the rows.
    // A missing Id is recorded as a test failure and 0 is returned to let the test go on.
    static double Quantidade(ado::Recordset& rs, const QString& id) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (vb::CStr(rs.Value("Id")) == id) return vb::CDbl(rs.Value("Quantidade"));
        ADD_FAILURE() << "no row " << id.toStdString();
        return 0;
    }
};

TEST_P(FolhaDeRosto, AQuoteGivesThePrintedLinesOfItsDoorWithItsOptions) {
    ado::RecordsetRef rs = Simula("", "15", "2026");
    // Not printed: the line whose flag is off; refused: the option not chosen.
    EXPECT_EQ(Ids(*rs), QStringList({"1_", "3_", "5_", "6_", "8_", "2_", "9_"}));
    EXPECT_DOUBLE_EQ(Quantidade(*rs, "3_"), 15);  // width x height, two doors
    EXPECT_DOUBLE_EQ(Quantidade(*rs, "6_"), 6);   // the option's quantity 3, two doors
    EXPECT_NEAR(Quantidade(*rs, "8_"), 2 * 6158, 1e-9);
    EXPECT_DOUBLE_EQ(Quantidade(*rs, "9_"), 8);
    EXPECT_EQ(ficha.Produto(), "PORTA");
    EXPECT_TRUE(ficha.ModoGrelha());  // restored
}

TEST_P(FolhaDeRosto, AnOrderSimulatesWithoutDimensionsAndWithItsQuantity) {
    // Starting from false shows that the earlier value is restored, not simply true.
    ficha.ModoGrelha(false);
    ado::RecordsetRef rs = Simula("7", "0", "0");
    // An option prints by its own flag on the cover sheet, even with a total of 0.
    EXPECT_EQ(Ids(*rs), QStringList({"1_", "5_", "6_", "2_", "9_"}));
    EXPECT_DOUBLE_EQ(Quantidade(*rs, "6_"), 0);
    EXPECT_DOUBLE_EQ(Quantidade(*rs, "9_"), 20);
    EXPECT_FALSE(ficha.ModoGrelha());  // as it was

    // The cover-sheet destination served that walk only.
    ambiente->Q(5);
    ficha.SimulacaoParaOrcamento("PORTA", ambiente, std::make_shared<colOpcFichEstr>(), rs);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        if (vb::CStr(rs->Value("Id")) == "6_") {
            EXPECT_FALSE(vb::CBool(rs->Value("Imprime")));
        }
}

TEST_P(FolhaDeRosto, MissingQuoteOrderOrSheetFailsWithItsMessage) {
    // Quote 16 gets as far as the sheet lookup with an empty article, hence the two spaces in its
    // message.
    InsereLinhaOrcamento(16, 1, 1, "BRANCO", QString("5_"), QString("6_"), 1);  // options, no door line
    db().Executa(
        "INSERT INTO kro_OrcPtLin (Serie, Ano, Numero, GrupoPorta, Tipo, Artigo, Altura, Largura, "
        "Padieira, OmbDir, OmbEsq, Quantidade, Espessura) VALUES ('A', 2026, 17, 1, 0, 'SEMFICHA', 2, 2, "
        "0, 0, 0, 1, 0)");
    // Order 7 exists, so the first three cases also show that a failed quote read does not fall
    // back to the order.
    const struct {
        const char *noOF, *noOrc, *anoOrc;
        int grupo;
        const char* descricao;
    } casos[] = {
        {"7", "99", "2026", 1, "O Orçamento 99 não existe, ou problemas no acesso."},
        {"7", "15", "2026", 2, "O Orçamento 15 não existe, ou problemas no acesso."},
        {"7", "", "0", 1, "O Orçamento  não existe, ou problemas no acesso."},  // "" is not "0"
        {"8", "0", "0", 1, "A Ordem de Fabrico 8 não existe, ou problemas no acesso."},
        {"7", "16", "2026", 1, "O Artigo  não tem ficha de estrutura."},
        {"7", "17", "2026", 1, "O Artigo SEMFICHA não tem ficha de estrutura."},
    };
    for (const auto& c : casos) {
        // Grid mode goes back on before each case, or the false left by the previous error would
        // satisfy the check below.
        ficha.ModoGrelha(true);
        ado::RecordsetRef rs;
        const vb::Error erro = ErroDe(
            [&] { ficha.SimulacaoParaFolhadeRosto("A", c.noOF, "2026", c.noOrc, c.anoOrc, c.grupo, rs); });
        EXPECT_EQ(erro.Number(), -2146221505) << c.descricao;
        EXPECT_EQ(erro.Description(), QString(c.descricao));
        EXPECT_EQ(erro.Source(), "Ficha de Estrutura::SimulacaoParaFolhadeRosto");
        EXPECT_FALSE(ficha.ModoGrelha()) << c.descricao;
        // The recordset reference starts empty and must stay so, since a failed call hands nothing
        // back.
        EXPECT_FALSE(rs) << c.descricao;
    }
}

TEST_P(FolhaDeRosto, ANullDimensionFailsUnderTheQuoteRead) {
    // Altura, Largura and the other dimensions are left out and so are Null; reading them raises
    // the error before a simulation starts.
    db().Executa(
        "INSERT INTO kro_OrcPtLin (Serie, Ano, Numero, GrupoPorta, Tipo, Artigo, Quantidade) "
        "VALUES ('A', 2026, 18, 1, 0, 'PORTA', 1)");
    ado::RecordsetRef rs;
    const vb::Error erro =
        ErroDe([&] { ficha.SimulacaoParaFolhadeRosto("A", "", "2026", "18", "2026", 1, rs); });
    EXPECT_EQ(erro.Number(), vb::ErrInvalidUseOfNull);
    EXPECT_EQ(erro.Source(), "Ficha de Estrutura::SimulacaoParaFolhadeRosto");
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FolhaDeRosto);

}  // namespace
