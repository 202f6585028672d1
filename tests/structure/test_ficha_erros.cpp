// The sheet's error convention: a caught error leaves with its number and description under
// "Ficha de Estrutura::" and the operation's name; formula values that are texts.
#include "FichaTeste.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "structure/colOpcFichEstr.h"

namespace {

using T = cFichaEstruturaTestAccess;

// Provokes failures in simulation, saving and querying, and reads the Source under which they come
// out. SetUp stores a sheet P1 with its root line only; LinhaComFormula adds a second line whose
// quantity is the given formula. Inner steps are called through T, and `ui` records message boxes
// during the whole test.
class FichaErros : public FichaTeste {
  protected:
    void SetUp() override {
        FichaTeste::SetUp();
        if (!Pronto()) return;
        ambiente->Q(1);
        Insere(Raiz("P1"));
    }
    void LinhaComFormula(const QString& formula) {
        LinhaFicha l{"P1", "00001.00001.", "2_", "1_", "ES", "AT", "ART", "Artigo"};
        l.frmQtd = formula;
        Insere(l);
    }

    vb::ScopedRecordingUi ui;
};

TEST_P(FichaErros, OperationsOutsideASimulationFailUnderTheirOwnSource) {
    double d = 0;
    const struct {
        std::function<void()> operacao;
        const char* origem;
    } casos[] = {
        {[&] { T::pCalcFormulaOuExpressao(ficha, "1 + 1", *ambiente, d); },
         "Ficha de Estrutura::pCalcFormulaOuExpressao"},
        {[&] { T::CalcularFormula(ficha, "1 + 1", d, *ambiente); }, "Ficha de Estrutura::CalcularFormula"},
        {[&] { T::GetQnt(ficha, "1.", d); }, "Ficha de Estrutura::GetQntDoItemEmSimulacaoByOrdem"},
        {[&] { T::pSave(ficha, "P1"); }, "Ficha de Estrutura::pSave"},  // an empty tree has no first node
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ErroDe(caso.operacao).Source(), QString(caso.origem)) << caso.origem;
}

TEST_P(FichaErros, AnEmptyFormulaLeavesTheValueAndNeedsNoHost) {
    double d = 4.5;
    // An empty formula returns True without being evaluated, so it works here, where "1 + 1" fails
    // for want of a simulation.
    EXPECT_TRUE(T::pCalcFormulaOuExpressao(ficha, "", *ambiente, d));
    EXPECT_EQ(d, 4.5);
}

TEST_P(FichaErros, AFormulaGivingANumericTextGivesItsNumber) {
    // The formula is itself a quoted text, so evaluating it gives the text 12, which has to become
    // the number 12.
    LinhaComFormula("\"12\"");
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.SimulacaoParaOrcamento("P1", ambiente, std::make_shared<colOpcFichEstr>(), rs));
    // The line with the formula comes after the root.
    rs->MoveLast();
    EXPECT_DOUBLE_EQ(vb::CDbl(rs->Value("Quantidade")), 12);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_P(FichaErros, AFormulaGivingANonNumericTextStopsTheSimulation) {
    LinhaComFormula("\"doze\"");
    ado::RecordsetRef rs;
    const vb::Error erro =
        ErroDe([&] { ficha.SimulacaoParaOrcamento("P1", ambiente, std::make_shared<colOpcFichEstr>(), rs); });
    EXPECT_EQ(erro.Number(), vb::ErrTypeMismatch);
    EXPECT_EQ(erro.Source(), QString("Ficha de Estrutura::SimulacaoParaOrcamento"));
    // No recordset is handed out when the run fails.
    EXPECT_FALSE(rs);
    // Simula works on the loaded sheet, so Load has to come first; the error now carries Simula's
    // name.
    ficha.ModoGrelha(false);
    ficha.Load("P1");
    EXPECT_EQ(ErroDe([&] { ficha.Simula(ambiente, std::make_shared<colOpcFichEstr>(), rs); }).Source(),
              QString("Ficha de Estrutura::Simula"));
}

TEST_P(FichaErros, QueryAreaFailsUnderItsSource) {
    // With the table gone the query has to fail.
    db().Executa(QStringLiteral("DROP TABLE kro_FichaEstrutura"));
    EXPECT_EQ(ErroDe([&] { ficha.QueryArea("P1", ambiente); }).Source(),
              QString("Ficha de Estrutura::QueryArea"));
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FichaErros);

}  // namespace
