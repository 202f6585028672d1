// Simulation of a sheet: library functions and inline expressions, a failing formula, the
// selected options, quantities requested across lines, the totals row, the area query and the
// error of a product without a sheet.
#include <map>

#include "FichaTeste.h"
#include "runtime/Conversions.h"
#include "runtime/UiServices.h"
#include "structure/LeiturasSimulacao.h"
#include "structure/cItem.h"
#include "structure/colOpcFichEstr.h"

namespace {

struct LinhaSimulada {
    QString artigo;
    vb::Variant quantidade, soQuantidade, dimensao, imprime;
};

class FichaSimulacao : public FichaTeste {
  protected:
    void SetUp() override {
        FichaTeste::SetUp();
        if (!Pronto()) return;
        ambiente->MD1(2);
        ambiente->MD2(3);
        ambiente->Q(1);
        InsereFormula("AreaPainel",
                      "Function AreaPainel()\r\n  AreaPainel = Ambiente.MD1 * Ambiente.MD2\r\nEnd Function");
        LinhaFicha raiz = Raiz("PORTA");
        raiz.frmArea = QString("Ambiente.MD1 * Ambiente.MD2 + 1");
        Insere(raiz);
        Acrescenta("00001.00001.", "3_", "1_", "AT", "PAINEL", "AreaPainel");
        LinhaFicha calha{"PORTA", "00001.00002.", "4_", "1_", "ES", "AT", "CALHA", "Calha"};
        calha.frmQtd = QString("Ambiente.MD1 * 2 + 1");
        calha.frmArea = QString("2");
        calha.perdas = 5;
        Insere(calha);
        Acrescenta("00001.00003.", "5_", "1_", "AT", "FALHA", "Ambiente.NaoExiste + 1");
        Acrescenta("00001.00004.", "6_", "1_", "AT", "MOLA", "Ambiente.QuantidadeDoItem(\"1.1.\")");
        Acrescenta("00001.00005.", "7_", "1_", "CT", "", "");
        LinhaFicha branco{"PORTA", "00001.00005.00001.", "8_", "7_", "ES", "OP", "BRANCO", "Branco"};
        branco.quantidade = -1;
        Insere(branco);
        Acrescenta("00001.00005.00002.", "9_", "7_", "OP", "PRETO", "");
        InsereFormula("Pedido",
                      "Function Pedido()\r\n  Pedido = 7 + Ambiente.QuantidadeDoItem(\"1.6.\")"
                      " + Ambiente.QuantidadeDoItem(\"1.7.\") + Ambiente.QuantidadeDoItem(\"00001.00001.\")"
                      "\r\nEnd Function");
        Acrescenta("00001.00006.", "10_", "1_", "AT", "PEDIDO", "Pedido");
        Acrescenta("00001.00007.", "11_", "1_", "AT", "TITULO", "Ambiente.QuantidadeDoItem(\"1.\") + 1");
        Insere(KitDeMontagem("PORTA"));
        LinhaFicha parafuso{"PORTA", "00002.00001.", "12_", "2_", "KE", "AT", "PARAFUSO", "Parafuso"};
        parafuso.quantidade = 4;
        Insere(parafuso);
    }
    void Acrescenta(const char* ordem, const char* id, const char* parent, const char* tipo,
                    const char* codigo, const char* formula) {
        LinhaFicha l{"PORTA", ordem, id, parent, "ES", tipo, codigo, QString(codigo).toLower()};
        l.frmQtd = QString(formula);
        Insere(l);
    }
    // The rows of a simulation recordset by Id.
    static std::map<QString, LinhaSimulada> Linhas(ado::Recordset& rs, QStringList* ordem = nullptr) {
        std::map<QString, LinhaSimulada> linhas;
        if (rs.RecordCount() == 0) return linhas;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString id = vb::CStr(rs.Value("Id"));
            if (ordem) *ordem << id;
            linhas[id] = {vb::CStr(rs.Value("Artigo")), rs.Value("Quantidade"), rs.Value("SoQuantidade"),
                          rs.Value("Dimensao"), rs.Value("Imprime")};
        }
        return linhas;
    }
    std::shared_ptr<colOpcFichEstr> BrancoSelecionado() {
        auto opcoes = std::make_shared<colOpcFichEstr>();
        opcoes->Add("7_", "8_", "BRANCO", 3, "");
        return opcoes;
    }
};

TEST_P(FichaSimulacao, SimulatesFormulasOptionsAndQuantityRequests) {
    vb::ScopedRecordingUi ui;
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), rs));
    ASSERT_TRUE(rs);
    QStringList ordem;
    auto linhas = Linhas(*rs, &ordem);
    EXPECT_EQ(ordem, QStringList({"1_", "3_", "4_", "5_", "6_", "7_", "8_", "10_", "11_", "2_", "12_"}));

    EXPECT_EQ(linhas["1_"].artigo, QString("   Estrutura"));
    EXPECT_TRUE(linhas["1_"].quantidade.IsNull());
    EXPECT_EQ(linhas["3_"].artigo, QString("      PAINEL"));
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["3_"].quantidade), 6);  // library function
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["3_"].dimensao), 0);
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["4_"].soQuantidade), 5);  // inline expression
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["4_"].dimensao), 2);
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["4_"].quantidade), 10.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["5_"].quantidade), 0);  // failing formula
    EXPECT_FALSE(vb::CBool(linhas["5_"].imprime));
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["6_"].quantidade), 6);   // quantity of 1.1.
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["8_"].quantidade), 3);   // the selected option's quantity
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["10_"].quantidade), 7);  // own line, later line, stored form: 0
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["11_"].quantidade), 0);  // a title row's quantity fails
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["12_"].quantidade), 4);

    int caixasScript = 0;
    for (const auto& caixa : ui.boxes) caixasScript += caixa.title == QString("Erro no Script");
    EXPECT_EQ(caixasScript, 2);
    EXPECT_EQ(ui.doEventsCalls, 12);  // once per loaded line
    EXPECT_TRUE(ficha.ModoGrelha());  // restored
}

TEST_P(FichaSimulacao, QuantitiesAreMultipliedByTheProductQuantity) {
    vb::ScopedRecordingUi ui;
    ambiente->Q(2);
    ado::RecordsetRef rs;
    ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), rs);
    auto linhas = Linhas(*rs);
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["3_"].quantidade), 12);
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["6_"].quantidade), 24);  // 2 x the total of 1.1.
    EXPECT_DOUBLE_EQ(vb::CDbl(linhas["12_"].quantidade), 8);
}

TEST_P(FichaSimulacao, OptionsFilterCharacteristicsAndOptionsBelowTheTop) {
    vb::ScopedRecordingUi ui;
    ado::RecordsetRef rs;
    ficha.SimulacaoParaOrcamento("PORTA", ambiente, std::make_shared<colOpcFichEstr>(), rs);
    auto todas = Linhas(*rs);
    EXPECT_TRUE(todas.count("8_") && todas.count("9_"));
    EXPECT_DOUBLE_EQ(vb::CDbl(todas["8_"].quantidade), 0);  // -1 at the first child: the level's 0

    auto outra = std::make_shared<colOpcFichEstr>();
    outra->Add("99_", "98_", "", 1, "");
    ficha.SimulacaoParaOrcamento("PORTA", ambiente, outra, rs);
    auto semCor = Linhas(*rs);
    EXPECT_FALSE(semCor.count("7_") || semCor.count("8_") || semCor.count("9_"));
    EXPECT_TRUE(semCor.count("1_") && semCor.count("2_"));  // the top level is never filtered
}

TEST_P(FichaSimulacao, ProductWithoutSheetFailsWithItsErrorAndSource) {
    ado::RecordsetRef rs = ado::Recordset::Create();
    const ado::RecordsetRef antes = rs;
    const vb::Error erro =
        ErroDe([&] { ficha.SimulacaoParaOrcamento("NADA", ambiente, BrancoSelecionado(), rs); });
    EXPECT_EQ(erro.Number(), -2146221505);
    EXPECT_EQ(erro.Description(), QString("O Artigo NADA não tem ficha de estrutura."));
    EXPECT_EQ(erro.Source(), QString("Ficha de Estrutura::SimulacaoParaOrcamento"));
    EXPECT_EQ(rs, antes);
    EXPECT_FALSE(ficha.ModoGrelha());  // left off after an error
}

TEST_P(FichaSimulacao, SimulaAppendsTheTotalsRow) {
    vb::ScopedRecordingUi ui;
    ficha.ModoGrelha(false);
    ASSERT_TRUE(ficha.Load("PORTA"));
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.Simula(ambiente, BrancoSelecionado(), rs));
    EXPECT_EQ(rs->RecordCount(), 12);
    rs->MoveLast();
    EXPECT_EQ(vb::CStr(rs->Value("Id")), QString("999999999999999"));
    EXPECT_EQ(vb::CStr(rs->Value("Grupo")), QString("TT"));
    EXPECT_EQ(vb::CStr(rs->Value("Nome")), QString("Custo Total"));
    EXPECT_EQ(vb::CStr(rs->Value("Ordem")), QString());
    EXPECT_DOUBLE_EQ(vb::CDbl(rs->Value("PrCustMed")), 0);
    EXPECT_DOUBLE_EQ(vb::CDbl(rs->Value("PrCstMedLn")), 0);
    EXPECT_TRUE(vb::CBool(rs->Value("Imprime")));
    EXPECT_FALSE(vb::CBool(rs->Value("OpDefeito")));
    EXPECT_TRUE(rs->Value("PrCstMedUn").IsNull());
    EXPECT_TRUE(rs->Value("Obrigatorio").IsNull());
}

TEST_P(FichaSimulacao, QuantityRequestWithoutSimulationFails) {
    vb::ScopedRecordingUi ui;
    // The area formula asks for a quantity while this sheet object has simulated nothing: the
    // request fails inside the formula, which gives 0 after the script box.
    db().Executa(QStringLiteral("UPDATE kro_FichaEstrutura SET FRMAREA = ? WHERE ID = '1_'"),
                 {QString("Ambiente.QuantidadeDoItem(\"1.1.\") + 5")});
    EXPECT_DOUBLE_EQ(ficha.QueryArea("PORTA", ambiente), 0);
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_P(FichaSimulacao, QueryAreaEvaluatesTheStructureRootsFormula) {
    vb::ScopedRecordingUi ui;
    EXPECT_DOUBLE_EQ(ficha.QueryArea("PORTA", ambiente), 7);
    EXPECT_DOUBLE_EQ(ficha.QueryArea("NADA", ambiente), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_P(FichaSimulacao, ALibraryFunctionThatDoesNotCompileDoesNotStopTheSimulation) {
    vb::ScopedRecordingUi ui;
    InsereFormula("Quebrada", "Function Quebrada(\r\nEnd Function");
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), rs));
    EXPECT_DOUBLE_EQ(vb::CDbl(Linhas(*rs)["3_"].quantidade), 6);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.front().title, QString("Erro no Script"));
}

// In a run that shares its reads, every simulation finds the script host as a new one: the
// globals of the one before are gone, its objects terminated at its end, and the environment
// no longer asks the sheet between simulations.
TEST_P(FichaSimulacao, EverySimulationOfARunThatSharesItsReadsHasAHostAsNew) {
    vb::ScopedRecordingUi ui;
    InsereFormula("Conta",
                  "Function Conta()\r\n  ExecuteGlobal \"vezes = vezes + 1\"\r\n"
                  "  Conta = Eval(\"vezes\")\r\nEnd Function");
    InsereFormula("Sentinela",
                  "Class Sentinela\r\n  Private Sub Class_Terminate()\r\n    MsgBox \"fim\"\r\n"
                  "  End Sub\r\nEnd Class\r\nSet guarda = New Sentinela");
    Acrescenta("00001.00008.", "13_", "1_", "AT", "CONTA", "Conta");
    ficha.Leituras(std::make_shared<LeiturasSimulacao>());
    for (int vez = 1; vez <= 3; ++vez) {
        ado::RecordsetRef rs;
        ASSERT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), rs));
        EXPECT_DOUBLE_EQ(vb::CDbl(Linhas(*rs)["13_"].quantidade), 1) << vez;
        EXPECT_DOUBLE_EQ(vb::CDbl(Linhas(*rs)["6_"].quantidade), 6) << vez;
        // The two failing formulas' boxes, then the terminated object's.
        ASSERT_EQ(ui.boxes.size(), static_cast<size_t>(3 * vez));
        EXPECT_EQ(ui.boxes.back().text, QString("fim"));
        EXPECT_DOUBLE_EQ(ambiente->QuantidadeDoItem(QString("1.1.")), 0) << vez;
    }
}

// A run that shares its reads keeps the host's preparation for its simulations: each gives what
// a host prepared anew gives, its objects terminated at its end.
TEST_P(FichaSimulacao, ARunThatKeepsTheHostsPreparationGivesWhatNewHostsGive) {
    InsereFormula("Rasto",
                  "Class Rasto\r\n  Public Nome\r\n  Private Sub Class_Terminate()\r\n"
                  "    MsgBox \"fim de \" & Nome\r\n  End Sub\r\nEnd Class");
    InsereFormula(
        "Conta",
        "Dim Vezes, Guardado\r\nFunction Conta()\r\n  Vezes = Vezes + 1\r\n"
        "  Set Guardado = New Rasto : Guardado.Nome = Ambiente.MD1\r\n  Conta = Vezes\r\nEnd Function");
    Acrescenta("00001.00008.", "13_", "1_", "AT", "CONTA", "Conta");
    const auto simula = [&](std::shared_ptr<LeiturasSimulacao> leituras) {
        vb::ScopedRecordingUi ui;
        ficha.Leituras(std::move(leituras));
        QStringList registo;
        for (int vez = 1; vez <= 3; ++vez) {
            ambiente->MD1(vez);
            ado::RecordsetRef rs;
            EXPECT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), rs));
            registo << vb::CStr(Linhas(*rs)["13_"].quantidade) << vb::CStr(Linhas(*rs)["3_"].quantidade);
            for (const vb::RecordingUi::Box& box : ui.boxes) registo << box.title + ": " + box.text;
            ui.boxes.clear();
        }
        return registo;
    };
    const QStringList novos = simula(nullptr);
    EXPECT_EQ(simula(std::make_shared<LeiturasSimulacao>()), novos);
    EXPECT_EQ(novos.count("1"), 3);
    EXPECT_TRUE(novos.contains("VBScript: fim de 3")) << novos.join('\n').toStdString();
}

// The lines kept for a run are its own: a line handed out and changed leaves the next simulation as it was.
TEST_P(FichaSimulacao, ALineHandedOutInARunAndChangedLeavesTheNextSimulationAsItWas) {
    vb::ScopedRecordingUi ui;
    ficha.Leituras(std::make_shared<LeiturasSimulacao>());
    ado::RecordsetRef antes;
    ASSERT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), antes));
    ficha.ModoGrelha(false);
    const std::shared_ptr<cItem> linha = ficha.Item("4_");
    ASSERT_TRUE(linha);
    linha->Codigo("OUTRA");
    linha->FormulaQuantidade("99");
    linha->Quantidade(99);
    ado::RecordsetRef depois;
    ASSERT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), depois));
    const LinhaSimulada a = Linhas(*antes)["4_"], d = Linhas(*depois)["4_"];
    EXPECT_EQ(d.artigo, a.artigo);
    EXPECT_EQ(d.quantidade, a.quantidade);
    EXPECT_TRUE(d.artigo.endsWith("CALHA"));
}

// Every row of a simulation, field by field, as text.
QStringList Conteudo(ado::Recordset& rs) {
    QStringList linhas;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList campos;
        for (int c = 0; c < rs.Fields().Count(); ++c) {
            const vb::Variant v = rs.Value(c);
            campos << (v.IsNull() ? QString("Null") : vb::CStr(v));
        }
        linhas << campos.join('|');
    }
    return linhas;
}

// A run that shares its reads gives each simulation what a sheet loaded anew gives, whatever the
// options and dimensions of the ones before: the quantities asked for by order come from this
// walk's rows (an order asked for before its row is written is found once it is), and each load
// yields once a line.
TEST_P(FichaSimulacao, EachSimulationOfARunGivesWhatASheetOfItsOwnGives) {
    Acrescenta("00001.00008.", "13_", "1_", "AT", "ANTES", "Ambiente.QuantidadeDoItem(\"1.8.\") + 2");
    Acrescenta("00001.00009.", "14_", "1_", "AT", "DEPOIS",
               "Ambiente.QuantidadeDoItem(\"1.8.\") + Ambiente.QuantidadeDoItem(\"1.6.\") + Ambiente.MD1");
    const std::shared_ptr<colOpcFichEstr> semOpcoes = std::make_shared<colOpcFichEstr>();
    const struct {
        double md1;
        std::shared_ptr<colOpcFichEstr> opcoes;
    } simulacoes[] = {{2, BrancoSelecionado()}, {5, semOpcoes}, {5, BrancoSelecionado()}, {1, semOpcoes}};
    vb::ScopedRecordingUi ui;
    ficha.Leituras(std::make_shared<LeiturasSimulacao>());
    for (const auto& s : simulacoes) {
        ambiente->MD1(s.md1);
        ctl::Nodes nosProprios;
        cFichaEstrutura propria;
        propria.DataAccess(&db());
        propria.Hierarquia(&nosProprios);
        ado::RecordsetRef esperado;
        ASSERT_TRUE(propria.SimulacaoParaOrcamento("PORTA", ambiente, s.opcoes, esperado));
        const int cedencias = ui.doEventsCalls;
        ado::RecordsetRef rs;
        ASSERT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, s.opcoes, rs));
        EXPECT_EQ(ui.doEventsCalls - cedencias, 14) << s.md1;
        EXPECT_EQ(Conteudo(*rs), Conteudo(*esperado)) << s.md1;
        EXPECT_DOUBLE_EQ(vb::CDbl(Linhas(*rs)["14_"].quantidade), 2 + 7 + s.md1) << s.md1;
    }
}

// Sheets of two products simulated in turn on one node store, as a build does: each load of one
// finds the tree of the other and builds its own again.
TEST_P(FichaSimulacao, SheetsThatShareANodeStoreEachSimulateTheirOwnTree) {
    Insere(Raiz("OUTRA"));
    LinhaFicha vidro{"OUTRA", "00001.00001.", "3_", "1_", "ES", "AT", "VIDRO", "Vidro"};
    vidro.quantidade = 9;
    Insere(vidro);
    const auto leituras = std::make_shared<LeiturasSimulacao>();
    ficha.Leituras(leituras);
    cFichaEstrutura outra;
    outra.DataAccess(&db());
    outra.Hierarquia(&nos);
    outra.Leituras(leituras);
    vb::ScopedRecordingUi ui;
    for (int vez = 1; vez <= 2; ++vez) {
        ado::RecordsetRef porta, vidros;
        ASSERT_TRUE(ficha.SimulacaoParaOrcamento("PORTA", ambiente, BrancoSelecionado(), porta));
        ASSERT_TRUE(outra.SimulacaoParaOrcamento("OUTRA", ambiente, nullptr, vidros));
        EXPECT_EQ(porta->RecordCount(), 11) << vez;
        EXPECT_EQ(Linhas(*porta)["3_"].artigo, QString("      PAINEL")) << vez;
        EXPECT_EQ(vidros->RecordCount(), 2) << vez;
        EXPECT_EQ(Linhas(*vidros)["3_"].artigo, QString("      VIDRO")) << vez;
        EXPECT_DOUBLE_EQ(vb::CDbl(Linhas(*vidros)["3_"].quantidade), 9) << vez;
    }
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FichaSimulacao);

}  // namespace
