// A host that keeps its preparation (the environment registered, the library compiled) and goes
// back to it after each size row gives every row what a host prepared anew gives: the same
// values, the same boxes in the same order.
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "formula/LeiturasBiblioteca.h"
#include "formula/cScript.h"
#include "formula/frmScript.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"

namespace {

struct Caso {
    const char* nome;
    std::vector<QString> biblioteca;
    // A row's formulas in order: the name of a library function, run as the simulation runs it,
    // or an inline expression.
    std::vector<QString> formulas;
    // False for a library whose preparation depends on the row or shows boxes, since reusing it
    // would change what later rows give.
    bool guardavel;  // whether the preparation can be kept at all
    QString marca;   // a part of the record that shows the case does what it says
};

void PrintTo(const Caso& caso, std::ostream* out) { *out << caso.nome; }

// The size rows of one door on one host, as a simulation runs them, with every result and box
// written down in order.
class Porta {
  public:
    // Extracting a name needs no database, so a bare cScript will do. A text that opens with Dim
    // gets a key running from its first blank to its first parenthesis, which matches no formula;
    // its functions are then called as expressions on the compiled library. The case is held by
    // reference and must outlive the Porta.
    explicit Porta(const Caso& caso) : caso_(caso) {
        for (const QString& texto : caso.biblioteca) textos_.insert(cScript().ExtraiNome(texto), texto);
    }

    QStringList Corre(bool bGuardaPreparacao, int linhas = 3) {
        for (int linha = 1; linha <= linhas; ++linha) {
            // MD1 is the row number and is set before the preparation, because a library's global
            // code may read it.
            ambiente_->MD1(linha);
            // On the first row nothing has been kept, so this fails and the host is prepared. If
            // GuardaPreparacao refused, it fails on each later row too, and they are all prepared
            // anew.
            if (bGuardaPreparacao && host_.RetomaPreparacao(ambiente_, leituras_))
                ++retomadas_;
            else
                Prepara(bGuardaPreparacao);
            for (const QString& formula : caso_.formulas) Calcula(formula);
            // Liberta lets go of the row's state, and a kept preparation cannot be resumed before
            // that. Boxes it shows are collected below the row's end line.
            host_.Liberta();
            registo_ << QStringLiteral("-- fim da linha");
            NovasCaixas();
        }
        return registo_;
    }

    int retomadas_ = 0;

  private:
    void Prepara(bool bGuardaPreparacao) {
        host_.FuncClearAll();
        // The environment goes in before the library texts, since global code such as "Base =
        // Ambiente.MD1 * 10" runs as its text is added.
        host_.Ambiente(ambiente_);
        for (const QString& texto : caso_.biblioteca) host_.FuncAddCode(texto);
        // Boxes from compiling are written down here, ahead of the row's first result.
        NovasCaixas();
        if (bGuardaPreparacao) host_.GuardaPreparacao(leituras_);
    }

    void Calcula(const QString& formula) {
        vb::Variant resultado;
        const auto texto = textos_.constFind(formula);
        // No library is passed, so a formula can use only what Prepara compiled into the host.
        const bool bOk = texto != textos_.constEnd() ? host_.FuncExecute(formula, *texto, nullptr, resultado)
                                                     : host_.ExpressaoExecute(formula, nullptr, resultado);
        // The boxes come before the result line, so the record shows what appeared while the
        // formula ran.
        NovasCaixas();
        registo_ << formula + QStringLiteral(" = ") + (bOk ? vb::CStr(resultado) : QStringLiteral("falhou"));
    }

    void NovasCaixas() {
        for (; vistas_ < ui_.boxes.size(); ++vistas_)
            registo_ << QStringLiteral("caixa ") + ui_.boxes[vistas_].title + QStringLiteral(": ") +
                            ui_.boxes[vistas_].text;
    }

    const Caso& caso_;
    QHash<QString, QString> textos_;
    vb::ScopedRecordingUi ui_;
    size_t vistas_ = 0;
    // The same environment and reads serve all rows; RetomaPreparacao refuses others.
    std::shared_ptr<cAmbiente> ambiente_ = std::make_shared<cAmbiente>();
    std::shared_ptr<LeiturasBiblioteca> leituras_ = std::make_shared<LeiturasBiblioteca>();
    frmScript host_;
    QStringList registo_;
};

// The terminator's box makes the moment and the order of an object's end visible in the record.
const QString kRasto = QStringLiteral(
    "Class Rasto\r\n"
    "  Public Nome\r\n"
    "  Private Sub Class_Terminate()\r\n"
    "    MsgBox \"fim de \" & Nome\r\n"
    "  End Sub\r\n"
    "End Class");

// The marks span the row's end to show that the next row starts clean. Contador reaches 2 in a
// row, and the next begins with Conta = 1; the array is no array again, and a redefined Valor() is
// back to 1. Two cases cannot be kept. Base is computed while the library is added, so row 2 needs
// 2 * 10 * 2 = 40, where a kept row 1 would give 20. A text that does not compile shows its box in
// every row, and resuming would lose it.
const Caso kCasos[] = {
    {"a global a row's formula changes",
     {"Dim Contador\r\nFunction Conta()\r\n  Contador = Contador + 1\r\n  Conta = Contador\r\nEnd Function"},
     {"Conta", "Conta", "Contador"},
     true,
     "Contador = 2\n-- fim da linha\nConta = 1"},
    {"a global array a row's formula ReDims",
     {"Dim Lista\r\nFunction Cresce()\r\n"
      "  If IsArray(Lista) Then ReDim Preserve Lista(UBound(Lista) + 1) Else ReDim Lista(0)\r\n"
      "  Lista(UBound(Lista)) = Ambiente.MD1\r\n"
      "  Cresce = UBound(Lista)\r\nEnd Function"},
     {"IsArray(Lista)", "Cresce", "Cresce", "Lista(1)"},
     true,
     "-- fim da linha\nIsArray(Lista) = False\nCresce = 0\nCresce = 1\nLista(1) = 2"},
    {"objects in globals whose terminators show boxes",
     {kRasto,
      "Dim Primeiro, Segundo\r\nFunction Guarda()\r\n"
      "  Set Segundo = New Rasto : Segundo.Nome = \"segundo \" & Ambiente.MD1\r\n"
      "  Set Primeiro = New Rasto : Primeiro.Nome = \"primeiro \" & Ambiente.MD1\r\n"
      "  MsgBox \"linha \" & Ambiente.MD1\r\n"
      "  Guarda = 1\r\nEnd Function"},
     {"Guarda"},
     true,
     "Guarda = 1\n-- fim da linha\ncaixa VBScript: fim de segundo 1\ncaixa VBScript: fim de primeiro 1\n"
     "caixa VBScript: linha 2"},
    {"an error a row's code leaves set",
     {"Function Falha()\r\n  On Error Resume Next\r\n  Err.Raise 5\r\n  Falha = Err.Number\r\nEnd Function",
      "Function FalhaGlobal()\r\n  ExecuteGlobal \"On Error Resume Next : Err.Raise 7\"\r\n  FalhaGlobal = "
      "Err.Number\r\nEnd Function"},
     {"Err.Number", "Falha", "Err.Number", "FalhaGlobal", "Err.Number", "Err.Description"},
     true,
     "Err.Number = 7\nErr.Description = Out of memory\n-- fim da linha\nErr.Number = 0"},
    {"a function a row redefines and a procedure and a global it adds",
     {"Function Valor()\r\n  Valor = 1\r\nEnd Function",
      "Function Muda()\r\n"
      "  ExecuteGlobal \"Function Valor() : Valor = 2 : End Function\"\r\n"
      "  ExecuteGlobal \"Dim Novo : Novo = 7 : Function Nova() : Nova = Novo : End Function\"\r\n"
      "  Muda = 0\r\nEnd Function"},
     {"Valor()", "Nova()", "Muda", "Valor()", "Nova()"},
     true,
     "-- fim da linha\nValor() = 1\ncaixa Erro no Script"},
    {"a library whose global code reads the row",
     {"Dim Base\r\nBase = Ambiente.MD1 * 10\r\nFunction Dobro()\r\n  Dobro = Base * 2\r\nEnd Function"},
     {"Dobro"},
     false,
     "Dobro = 40"},
    {"a library text that does not compile",
     {"Function Boa()\r\n  Boa = 3\r\nEnd Function", "Function Ruim()\r\n  Ruim = (1 +\r\nEnd Function"},
     {"Boa"},
     false,
     "-- fim da linha\ncaixa Erro no Script"},
};

class PreparacaoGuardada : public ::testing::TestWithParam<Caso> {};

TEST_P(PreparacaoGuardada, GivesEveryRowWhatANewPreparationGives) {
    const Caso& caso = GetParam();
    const QStringList novo = Porta(caso).Corre(false);
    // This one has a name because its count of resumed rows is read afterwards.
    Porta porta(caso);
    const QStringList guardado = porta.Corre(true);
    EXPECT_EQ(guardado.join(u'\n').toStdString(), novo.join(u'\n').toStdString());
    EXPECT_TRUE(novo.join(u'\n').contains(caso.marca)) << novo.join(u'\n').toStdString();
    // Rows after the first use the kept preparation, unless it cannot be kept.
    EXPECT_EQ(porta.retomadas_, caso.guardavel ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, PreparacaoGuardada, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             // The index serves as the name because the descriptions contain
                             // blanks and apostrophes, which test names may not have.
                             return "Caso" + std::to_string(info.index);
                         });

// Walks one host through the conditions for keeping and resuming a preparation. The order of the
// steps matters, as each refusal is checked while the other conditions hold.
TEST(PreparacaoDoHost, IsKeptOnlyForTheSameEnvironmentAndReadsAndDroppedByClearAll) {
    vb::ScopedRecordingUi ui;
    const auto ambiente = std::make_shared<cAmbiente>();
    const auto leituras = std::make_shared<LeiturasBiblioteca>();
    frmScript host;
    EXPECT_FALSE(host.GuardaPreparacao(leituras));  // no environment registered
    host.Ambiente(ambiente);
    EXPECT_TRUE(host.FuncAddCode("Function Um()\r\n  Um = 1\r\nEnd Function"));
    // Keeping needs the run's reads as well as an environment.
    EXPECT_FALSE(host.GuardaPreparacao(nullptr));
    ASSERT_TRUE(host.GuardaPreparacao(leituras));
    vb::Variant resultado;
    EXPECT_TRUE(host.ExpressaoExecute("Um() + 1", nullptr, resultado));
    EXPECT_FALSE(host.RetomaPreparacao(ambiente, leituras));  // a formula ran since
    host.Liberta();
    // Equal contents are not enough: a new environment or new reads are other objects, and the
    // preparation belongs to the ones it was made with. These refusals do not discard it, as the
    // next resume succeeds.
    EXPECT_FALSE(host.RetomaPreparacao(std::make_shared<cAmbiente>(), leituras));
    EXPECT_FALSE(host.RetomaPreparacao(ambiente, std::make_shared<LeiturasBiblioteca>()));
    ASSERT_TRUE(host.RetomaPreparacao(ambiente, leituras));
    EXPECT_TRUE(host.ExpressaoExecute("Um() + Ambiente.MD1", nullptr, resultado));
    // Um() gives 1 and MD1 is still 0, so the library function and the environment both work after
    // the resume.
    EXPECT_EQ(vb::CDbl(resultado), 1);
    host.FuncClearAll();
    // FuncClearAll discards the kept preparation too, even though the environment and the reads
    // are the right ones.
    EXPECT_FALSE(host.RetomaPreparacao(ambiente, leituras));
    // A refusal is reported only by the return value, never by a box.
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
