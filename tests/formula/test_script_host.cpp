#include <gtest/gtest.h>

#include <QStringList>

#include "formula/frmScript.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Funcao(const QString& nome, const QString& corpo, const QString& parametros = {}) {
    return QStringLiteral("Function %1(%2)").arg(nome, parametros) + kCrLf + corpo + kCrLf +
           QStringLiteral("End Function");
}

class ScriptHost : public ::testing::Test {
  protected:
    ScriptHost() : ambiente(std::make_shared<cAmbiente>()) {
        host.FuncClearAll();
        host.Ambiente(ambiente);
    }

    // The five lines of the last script error box, checked against the engine's record.
    void ExpectScriptErrorBox() {
        ASSERT_FALSE(ui.boxes.empty());
        const vb::RecordingUi::Box& box = ui.boxes.back();
        EXPECT_EQ(box.title, "Erro no Script");
        EXPECT_EQ(box.flags, vb::vbCritical | vb::vbOKOnly);
        const QStringList linhas = box.text.split(kCrLf);
        const vbs::ScriptError& erro = host.scScript().Error();
        // The five labelled lines, then the faulty line with a caret under the column.
        ASSERT_EQ(linhas.size(), erro.Text.isEmpty() ? 5 : 7) << box.text.toStdString();
        if (!erro.Text.isEmpty()) {
            EXPECT_EQ(linhas[5], erro.Text);
            EXPECT_EQ(linhas[6], QString(erro.Column, u' ') + u'^');
        }
        EXPECT_NE(erro.Number, 0);
        const std::pair<QString, QString> esperadas[] = {
            {QStringLiteral("Decrição:        "), erro.Description},
            {QStringLiteral("Texto com erro:  "), erro.Text},
            {QStringLiteral("Erro Nº:         "), QString::number(erro.Number)},
            {QStringLiteral("Linha de Erro:   "), QString::number(erro.Line)},
            {QStringLiteral("Coluna de Erro:  "), QString::number(erro.Column)},
        };
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(esperadas[i].first.size(), 17);
            EXPECT_EQ(linhas[i], esperadas[i].first + esperadas[i].second);
        }
    }

    vb::ScopedRecordingUi ui;
    std::shared_ptr<cAmbiente> ambiente;
    frmScript host;
};

}  // namespace

TEST_F(ScriptHost, ClearAllAlwaysSucceeds) {
    frmScript fresh;
    EXPECT_TRUE(fresh.FuncClearAll());
    EXPECT_TRUE(fresh.FuncClearAll());
    EXPECT_TRUE(host.FuncClearAll());
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ScriptHost, UsesVBScriptWithATimeOutOfTenSeconds) {
    EXPECT_EQ(host.scScript().Language(), "VBScript");
    EXPECT_EQ(host.scScript().Timeout(), 10000);
}

TEST_F(ScriptHost, AddCodeThatDoesNotCompileShowsTheScriptErrorBox) {
    EXPECT_TRUE(host.FuncAddCode(Funcao("Dez", "Dez = 10")));
    EXPECT_FALSE(host.FuncAddCode(Funcao("Ruim", "Ruim = (1 +")));
    ExpectScriptErrorBox();
    EXPECT_GT(host.scScript().Error().Line, 0);
    vb::Variant resultado;
    EXPECT_TRUE(host.ExpressaoExecute("Dez() + 1", nullptr, resultado));
    EXPECT_EQ(vb::CDbl(resultado), 11);
}

TEST_F(ScriptHost, FuncExecuteRunsTheFunctionWithoutArguments) {
    ambiente->MD1(2);
    const QString texto = Funcao("Area", "Area = Ambiente.MD1 * 3");
    vb::Variant resultado;
    EXPECT_TRUE(host.FuncExecute("Area", texto, nullptr, resultado));
    EXPECT_EQ(resultado, vb::Variant(6.0));
    // Adding the same function again, as every evaluation does, still runs.
    EXPECT_TRUE(host.FuncExecute("Area", texto, nullptr, resultado));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ScriptHost, FuncExecuteOfAFunctionWithAParameterFailsInRun) {
    vb::Variant resultado("antes");
    EXPECT_FALSE(host.FuncExecute("ComParametro", Funcao("ComParametro", "ComParametro = x", "x"), nullptr,
                                  resultado));
    ExpectScriptErrorBox();
    EXPECT_EQ(host.scScript().Error().Number, 450);
    EXPECT_EQ(resultado, vb::Variant("antes"));
}

TEST_F(ScriptHost, FuncExecuteOfAFunctionThatAssignsNothingGivesEmpty) {
    vb::Variant resultado("antes");
    EXPECT_TRUE(host.FuncExecute("Nada", Funcao("Nada", "Dim x"), nullptr, resultado));
    EXPECT_TRUE(resultado.IsEmpty());
}

TEST_F(ScriptHost, FuncExecuteWhoseTextDoesNotCompileShowsTheDescriptionAlone) {
    vb::Variant resultado("antes");
    EXPECT_FALSE(host.FuncExecute("Ruim", Funcao("Ruim", "Ruim = (1 +"), nullptr, resultado));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "FuncExecute");
    EXPECT_EQ(ui.boxes[0].flags, vb::vbCritical | vb::vbOKOnly);
    EXPECT_EQ(ui.boxes[0].text, host.scScript().Error().Description);
    EXPECT_FALSE(ui.boxes[0].text.isEmpty());
    EXPECT_EQ(resultado, vb::Variant("antes"));
}

TEST_F(ScriptHost, ExpressionsReadTheEnvironmentOnlyThroughAmbiente) {
    ambiente->MD1(2);
    ambiente->MD2(3);
    vb::Variant resultado;
    EXPECT_TRUE(host.ExpressaoExecute("Ambiente.MD1 * Ambiente.MD2", nullptr, resultado));
    EXPECT_EQ(resultado, vb::Variant(6.0));
    EXPECT_TRUE(ui.boxes.empty());
}

// A name that nothing defines is no Empty variable in an expression: error 500 shows the error box.
TEST_F(ScriptHost, AnExpressionNamingAVariableWithoutAmbienteFails) {
    ambiente->MD1(2);
    vb::Variant antes("antes");
    EXPECT_FALSE(host.ExpressaoExecute("MD1 * 2", nullptr, antes));
    ExpectScriptErrorBox();
    EXPECT_EQ(antes, vb::Variant("antes"));
}

TEST_F(ScriptHost, ARunTimeErrorInsideAFormulaShowsTheScriptErrorBoxAndTheHostStaysUsable) {
    vb::Variant resultado;
    EXPECT_FALSE(host.ExpressaoExecute("1 / 0", nullptr, resultado));
    ExpectScriptErrorBox();
    EXPECT_EQ(host.scScript().Error().Number, 11);
    EXPECT_TRUE(host.ExpressaoExecute("Ambiente.cPI * 2", nullptr, resultado));
    EXPECT_EQ(resultado, vb::Variant(6.282));
}

// A library function with a chain of ninety thousand operators: the formula fails with "Out of
// stack space" in the script error box, and the next formula runs.
TEST_F(ScriptHost, AFormulaWithAHugeOperatorChainFailsAndTheHostStaysUsable) {
    const QString texto = Funcao("Longa", "Longa = Ambiente.MD1" + QString(" + 1").repeated(90000));
    vb::Variant resultado("antes");
    EXPECT_FALSE(host.FuncExecute("Longa", texto, nullptr, resultado));
    ExpectScriptErrorBox();
    EXPECT_EQ(host.scScript().Error().Number, vb::ErrOutOfStackSpace);
    EXPECT_EQ(resultado, vb::Variant("antes"));
    EXPECT_TRUE(host.ExpressaoExecute("Ambiente.cPI * 2", nullptr, resultado));
    EXPECT_EQ(resultado, vb::Variant(6.282));
}

TEST_F(ScriptHost, AssigningAConstantFromAFormulaFails) {
    vb::Variant resultado;
    EXPECT_FALSE(host.FuncExecute("Muda", Funcao("Muda", "Ambiente.cPI = 3" + kCrLf + "Muda = 1"), nullptr,
                                  resultado));
    ExpectScriptErrorBox();
    EXPECT_EQ(host.scScript().Error().Number, 438);
}

TEST_F(ScriptHost, RegisteringAgainWithoutResetFails) {
    try {
        host.Ambiente(std::make_shared<cAmbiente>());
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 457);
    }
    EXPECT_TRUE(host.FuncClearAll());
    host.Ambiente(std::make_shared<cAmbiente>());
}

TEST_F(ScriptHost, AfterAResetAnExpressionRegistersTheHeldEnvironmentAgain) {
    ambiente->MD1(2);
    vb::Variant resultado;
    EXPECT_TRUE(host.ExpressaoExecute("Ambiente.MD1 * 2", nullptr, resultado));
    EXPECT_TRUE(host.FuncClearAll());
    EXPECT_TRUE(host.ExpressaoExecute("Ambiente.MD1 * 3", nullptr, resultado));
    EXPECT_EQ(resultado, vb::Variant(6.0));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ScriptHost, AssignmentsOfAFormulaStayInTheEnvironment) {
    vb::Variant resultado;
    EXPECT_TRUE(host.FuncExecute("Poe", Funcao("Poe", "Ambiente.Q = 4" + kCrLf + "Poe = Ambiente.QTL"),
                                 nullptr, resultado));
    EXPECT_EQ(resultado, vb::Variant(4.0));
    EXPECT_EQ(ambiente->Q(), 4);
    EXPECT_EQ(ambiente->QTL(), 4);
}

TEST(ScriptHostCreation, AFreshHostHoldsADefaultEnvironment) {
    vb::ScopedRecordingUi ui;
    frmScript host;
    ASSERT_TRUE(host.Ambiente());
    EXPECT_EQ(host.Ambiente()->MD1(), 0);
    vb::Variant resultado;
    EXPECT_TRUE(host.ExpressaoExecute("Ambiente.cEA2 + Ambiente.MD1", nullptr, resultado));
    EXPECT_EQ(resultado, vb::Variant(2.5));
    auto proprio = std::make_shared<cAmbiente>();
    host.FuncClearAll();
    host.Ambiente(proprio);
    EXPECT_EQ(host.Ambiente(), proprio);
}
