// A formula asks for another line's quantity: environment -> script host -> owner, while it runs.
#include <QHash>
#include <QStringList>

#include "FormulasDb.h"
#include "formula/frmScript.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace {

// Stands in for the structure sheet: answers from the quantities of the lines already simulated.
class Dono : public frmScriptEvents {
  public:
    QHash<QString, double> quantidades;
    QStringList pedidos;
    std::vector<double> qpDuranteOPedido;  // the environment as the running formula left it
    std::shared_ptr<cAmbiente> ambiente;
    bool falha = false;

    void QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) override {
        pedidos << sOrdem;
        if (ambiente) qpDuranteOPedido.push_back(ambiente->QP());
        if (falha) vb::Raise(20001, "linha desconhecida");
        dQuant = quantidades.value(sOrdem, 0);
    }
};

}  // namespace

class ItemQuantityChain : public FormulasDb {
  protected:
    ItemQuantityChain() : ambiente(std::make_shared<cAmbiente>()) {
        Grava("Dobro", vb::Variant("Function Dobro()\r\n"
                                   "  Ambiente.QP = 3\r\n"
                                   "  Dobro = Ambiente.QuantidadeDoItem(\"1.2.\") * 2 + Ambiente.QP\r\n"
                                   "End Function"));
        Grava("Largura",
              vb::Variant("Function Largura()\r\n  Largura = Ambiente.MD1 / 1000\r\nEnd Function"));
        dono.ambiente = ambiente;
        host.Listener(&dono);
        // The owner's preparation: reset, environment, every library function.
        host.FuncClearAll();
        host.Ambiente(ambiente);
        ado::RecordsetRef rs;
        biblioteca.FuncoesGet(rs);
        for (; !rs->Eof(); rs->MoveNext()) host.FuncAddCode(biblioteca.Ler(vb::CStr(rs->Value("Nome"))));
    }

    // A formula field: a library function by name, otherwise an inline expression; 0 when it fails.
    double Avalia(const QString& formula) {
        vb::Variant resultado;
        const QString texto = biblioteca.Ler(formula);
        const bool ok = texto.isEmpty() ? host.ExpressaoExecute(formula, &biblioteca, resultado)
                                        : host.FuncExecute(formula, texto, &biblioteca, resultado);
        return ok ? vb::CDbl(resultado) : 0;
    }

    vb::ScopedRecordingUi ui;
    std::shared_ptr<cAmbiente> ambiente;
    frmScript host;
    Dono dono;
};

TEST_F(ItemQuantityChain, ALibraryFunctionReachesTheOwnerWhileItRuns) {
    dono.quantidades.insert("1.2.", 4.5);
    EXPECT_EQ(Avalia("Dobro"), 12);
    EXPECT_EQ(dono.pedidos, QStringList{"1.2."});
    EXPECT_EQ(dono.qpDuranteOPedido, std::vector<double>{3});
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ItemQuantityChain, AnInlineExpressionAsksTheSameWay) {
    dono.quantidades.insert("1.16.2.", 2);
    ambiente->MD1(2500);
    EXPECT_EQ(Avalia("Ambiente.QuantidadeDoItem(\"1.16.2.\") + Largura()"), 4.5);
    EXPECT_EQ(Avalia("Ambiente.QuantidadeDoItem(\"9.\")"), 0);
    EXPECT_EQ(dono.pedidos, QStringList({"1.16.2.", "9."}));
}

TEST_F(ItemQuantityChain, WithoutAnOwnerTheAnswerIsZero) {
    host.Listener(nullptr);
    EXPECT_EQ(Avalia("Ambiente.QuantidadeDoItem(\"1.2.\") + 1"), 1);
    EXPECT_TRUE(dono.pedidos.isEmpty());
}

TEST_F(ItemQuantityChain, AnOwnersErrorFailsTheFormulaWithTheScriptErrorBox) {
    dono.falha = true;
    EXPECT_EQ(Avalia("Dobro"), 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Erro no Script");
    EXPECT_EQ(host.scScript().Error().Number, 20001);
    EXPECT_TRUE(ui.boxes[0].text.contains("linha desconhecida"));
    dono.falha = false;
    EXPECT_EQ(Avalia("Largura"), 0);  // the host stays usable
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(ItemQuantityChain, TheTemplateSavedUnchangedFailsWhenEvaluated) {
    EXPECT_TRUE(biblioteca.Save(biblioteca.FunctionNew()));
    EXPECT_EQ(Avalia("NovaFuncao"), 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Erro no Script");
}

TEST_F(ItemQuantityChain, AHostReleasedBeforeItsEnvironmentNoLongerListens) {
    auto outro = std::make_unique<frmScript>();
    auto compartilhado = std::make_shared<cAmbiente>();
    outro->FuncClearAll();
    outro->Ambiente(compartilhado);
    outro.reset();
    EXPECT_EQ(compartilhado->QuantidadeDoItem(vb::Variant("1.")), 0);
}
