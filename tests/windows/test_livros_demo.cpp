// The two workbooks of the windows on the program's demo catalogue, compared with golden files:
// the price grid's export after a build of each demo selection, and the analysis map's workbook
// of the same table, and the grid's export after Calcular and percentage edits. The same files are compared
// by the headless writers' tests.
#include <QPushButton>

#include "MapaTeste.h"
#include "runtime/LocaleGuard.h"
#include "support/LivroDourado.h"

namespace {

using velmora::test::LivroIgualAoDourado;

class LivrosDemo : public MapaDemoTeste {
  protected:
    // Builds the selection with the margin as the user does, in the main window.
    void Constroi(const QString& familia, const QString& subFamilia, const QString& margem) {
        EscreveESai(0, QStringLiteral("PSEC"));
        EscreveESai(1, familia);
        EscreveESai(3, subFamilia);
        EscreveESai(2, margem);
        Clica(J().btAtual());
    }

    // The analysis map of the table shown, opened from Análise and written to `ficheiro`.
    void ExportaMapa(const QString& ficheiro) {
        NoDialogo([this, ficheiro](QWidget* dialogo) {
            auto* m = qobject_cast<windows::frmMapaAnalise*>(dialogo);
            if (m == nullptr) return;
            ui.fileNames = {ficheiro};
            QTest::mouseClick(&m->btExcel(), Qt::LeftButton);
            QTest::mouseClick(&m->btSair(), Qt::LeftButton);
        });
        Clica(J().btMapa());
        Reativa();
    }

    LocaleGuard idioma{LocaleGuard::English()};  // the figures typed and written in one locale
};

TEST_F(LivrosDemo, EveryDemoSelectionGivesTheGoldenWorkbooks) {
    for (const auto& s : velmora::test::kSelecoesDemo) {
        const QString nome = QStringLiteral("demo_%1_%2").arg(s.familia, s.sub).toLower();
        Constroi(s.familia, s.sub, s.margem);
        ASSERT_TRUE(J().btExcel().isEnabled()) << nome.toStdString();
        const QString grelha = saida.filePath(nome + QStringLiteral("_grelha.xlsx"));
        ui.fileNames = {grelha};
        Clica(J().btExcel());
        EXPECT_TRUE(LivroIgualAoDourado(nome + QStringLiteral("_grelha"), grelha));
        const QString mapa = saida.filePath(nome + QStringLiteral("_mapa.xlsx"));
        ExportaMapa(mapa);
        EXPECT_TRUE(LivroIgualAoDourado(nome + QStringLiteral("_mapa"), mapa));
    }
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text.toStdString();
}

TEST_F(LivrosDemo, ATableRecomputedAndEditedGivesTheGoldenWorkbook) {
    Constroi(QStringLiteral("RES"), QStringLiteral("LIS"), QStringLiteral("30"));
    EscreveESai(2, QStringLiteral("20"));
    Clica(J().btCalcular());
    EscreveNaCelula(0, tabela::PVP(2), QStringLiteral("35"));
    EscreveNaCelula(1, tabela::PVP(3), QStringLiteral("12.5"));
    const QString grelha = saida.filePath(QStringLiteral("calculada.xlsx"));
    ui.fileNames = {grelha};
    Clica(J().btExcel());
    EXPECT_TRUE(LivroIgualAoDourado(QStringLiteral("demo_res_lis_calculada"), grelha));
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text.toStdString();
}

}  // namespace
