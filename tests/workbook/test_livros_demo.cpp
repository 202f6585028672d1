// The workbooks of the demo catalogue written without any window: the price grid's export of each
// demo selection's build, the analysis map's workbook of the same table, and the export after the
// grid's margin recomputation and percentage edits. They are compared with the golden files that
// the windows' exports are compared with.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "pricetable/BaseDemo.h"
#include "pricetable/ConsultasVelmora.h"
#include "pricetable/MapaAnaliseValores.h"
#include "pricetable/PrecosGrelha.h"
#include "pricetable/PriceTableBuild.h"
#include "pricetable/PriceTableLayout.h"
#include "pricetable/workbook/ExportadorExcel.h"
#include "pricetable/workbook/LivroRecordset.h"
#include "runtime/LocaleGuard.h"
#include "runtime/UiServices.h"
#include "support/LivroDourado.h"

namespace {

using velmora::test::LivroIgualAoDourado;

class LivrosDemo : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(saida.isValid());
        demo.Abre(ado::ConnectionSettings::Sqlite(saida.filePath("demo.db")));
        BaseDemo::Carrega(demo);
        build.PastaRegisto(saida.path());
    }

    QString Ficheiro(const QString& nome) const { return saida.filePath(nome + QStringLiteral(".xlsx")); }

    // The grid's export of the last build's table.
    QString ExportaGrelha(const QString& nome) {
        const QString ficheiro = Ficheiro(nome);
        ExportadorExcel(build.rsValores, PriceTableLayout::Colunas(PriceTableLayout::kClasses))
            .Grava(ficheiro);
        return ficheiro;
    }

    // The analysis map's workbook of the last build's table, titled with the selection's descriptions.
    QString ExportaMapa(const QString& nome, const QString& familia, const QString& subFamilia,
                        const QString& margem) {
        const ado::RecordsetRef rsAnalise =
            MapaAnaliseValores::CalculaValores(demo, *build.rsValores, PriceTableLayout::Margem(margem));
        const QStringList titulos = MapaAnaliseValores::TitulosLivro(
            ConsultasVelmora::Grupo(demo, QStringLiteral("PSEC")).value(),
            ConsultasVelmora::Familia(demo, QStringLiteral("PSEC"), familia).value(),
            ConsultasVelmora::SubFamilia(demo, QStringLiteral("PSEC"), familia, subFamilia).value(),
            QDate::currentDate());
        const QString ficheiro = Ficheiro(nome);
        LivroRecordset::Grava(MapaAnaliseValores::FolhasLivro(), titulos, *rsAnalise, ficheiro);
        return ficheiro;
    }

    LocaleGuard idioma{LocaleGuard::English()};
    vb::ScopedRecordingUi ui;
    QTemporaryDir saida;
    ado::SessaoDados demo;
    PriceTableBuild build{&demo};
};

TEST_F(LivrosDemo, EveryDemoSelectionGivesTheGoldenWorkbooks) {
    for (const auto& s : velmora::test::kSelecoesDemo) {
        const QString nome = QStringLiteral("demo_%1_%2").arg(s.familia, s.sub).toLower();
        ASSERT_TRUE(build.Atualizar(QStringLiteral("PSEC"), s.familia, s.sub, s.margem))
            << nome.toStdString();
        EXPECT_TRUE(LivroIgualAoDourado(nome + QStringLiteral("_grelha"),
                                        ExportaGrelha(nome + QStringLiteral("_grelha"))));
        EXPECT_TRUE(
            LivroIgualAoDourado(nome + QStringLiteral("_mapa"),
                                ExportaMapa(nome + QStringLiteral("_mapa"), s.familia, s.sub, s.margem)));
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(LivrosDemo, ATableRecomputedAndEditedGivesTheGoldenWorkbook) {
    using PriceTableLayout::Coluna;
    using PriceTableLayout::Valor;
    ASSERT_TRUE(build.Atualizar(QStringLiteral("PSEC"), QStringLiteral("RES"), QStringLiteral("LIS"),
                                QStringLiteral("30")));
    ado::RowStore& linhas = *build.rsValores->Store();
    PrecosGrelha::RecalculaPVP(*build.rsValores, PriceTableLayout::Margem(QStringLiteral("20")));
    const struct {
        int linha, classe;
        const char* percentagem;
    } edicoes[] = {{0, 2, "35"}, {1, 3, "12.5"}};
    for (const auto& e : edicoes)
        linhas.SetValue(e.linha, Coluna(Valor::PVP, e.classe),
                        vb::Variant(PrecosGrelha::PrecoComPercentagem(
                            linhas.Value(e.linha, Coluna(Valor::MP, e.classe)), e.percentagem)));
    EXPECT_TRUE(LivroIgualAoDourado(QStringLiteral("demo_res_lis_calculada"),
                                    ExportaGrelha(QStringLiteral("calculada"))));
}

}  // namespace
