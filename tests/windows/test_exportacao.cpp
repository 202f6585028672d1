// The Excel export of the price grid: the workbook read back, the row limit, a cancelled choice
// and a file that cannot be written.
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

#include "FicheirosSaida.h"
#include "GrelhaTeste.h"

namespace {

// The first worksheet as rows of cells, each cell with its value and number format.
QJsonArray LeLivro(const QString& ficheiro) {
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "print(json.dumps([[{'v': c.value, 'f': c.number_format} for c in row] for row in "
        "ws.iter_rows()]))\n");
    return LeComPython(script, ficheiro).array();
}

class Exportacao : public GrelhaTeste {
  protected:
    ado::RecordsetRef Linhas(int n) {
        ado::RecordsetRef rs = tabela::Nova();
        for (int i = 0; i < n; ++i) tabela::Linha(rs, QString::number(i), "x", {});
        return rs;
    }
};

TEST_F(Exportacao, WritesTheGridToTheChosenWorkbookAndOpensIt) {
    ado::RecordsetRef rs = tabela::Nova();
    tabela::Linha(rs, "P100", "Porta seccional",
                  {9, 10, 13.33, 20, 0, 2, 11, 12.34, 3, 7, 8, 4, 5, 6, 99.99});
    tabela::Linha(rs, "P'2", "Açúcar", {1234567.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Mostra(rs);
    const QString ficheiro = pasta.filePath("tabela.xlsx");
    ui.fileNames = {ficheiro};
    Clica(J().btExcel());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.fileChoices, QStringList{kFiltroLivro});
    EXPECT_EQ(ui.openedDocuments, QStringList{ficheiro});
    const QJsonArray linhas = LeLivro(ficheiro);
    ASSERT_EQ(linhas.size(), 3);
    const QJsonArray titulos = linhas[0].toArray();
    ASSERT_EQ(titulos.size(), 17);
    EXPECT_EQ(titulos[0].toObject()["v"].toString(), "Artigo");
    EXPECT_EQ(titulos[1].toObject()["v"].toString(), "Designação");
    EXPECT_EQ(titulos[2].toObject()["v"].toString(), "MP_1");
    EXPECT_EQ(titulos[16].toObject()["v"].toString(), "PVP_5");
    const QJsonArray primeira = linhas[1].toArray();
    EXPECT_EQ(primeira[0].toObject()["v"].toString(), "P100");
    EXPECT_EQ(primeira[1].toObject()["v"].toString(), "Porta seccional");
    EXPECT_DOUBLE_EQ(primeira[4].toObject()["v"].toDouble(), 13.33);
    EXPECT_EQ(primeira[4].toObject()["f"].toString(), "### ###.00");
    EXPECT_DOUBLE_EQ(primeira[16].toObject()["v"].toDouble(), 99.99);
    const QJsonArray segunda = linhas[2].toArray();
    EXPECT_EQ(segunda[0].toObject()["v"].toString(), "P'2");
    EXPECT_EQ(segunda[1].toObject()["v"].toString(), "Açúcar");
    EXPECT_DOUBLE_EQ(segunda[2].toObject()["v"].toDouble(), 1234567.5);
}

TEST_F(Exportacao, ACancelledFileChoiceEndsTheExportSilently) {
    Mostra(Linhas(2));
    Clica(J().btExcel());  // no file name scripted: the user cancels
    EXPECT_EQ(ui.fileChoices, QStringList{kFiltroLivro});
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(ui.openedDocuments.isEmpty());
}

TEST_F(Exportacao, AGridOfMoreThan65534RowsIsNotExported) {
    Mostra(Linhas(65535));
    Clica(J().btExcel());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Não é possivel exportar para excel grelhas com mais de 65534 linhas!");
    EXPECT_EQ(ui.boxes[0].flags, vb::vbInformation);
    EXPECT_EQ(ui.boxes[0].title, "");
    EXPECT_TRUE(ui.fileChoices.isEmpty());
}

TEST_F(Exportacao, AGridOf65534RowsIsExported) {
    Mostra(Linhas(65534));
    Clica(J().btExcel());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.fileChoices.size(), 1);
}

TEST_F(Exportacao, AFileThatCannotBeWrittenIsReported) {
    Mostra(Linhas(1));
    ui.fileNames = {pasta.filePath("nao/existe/tabela.xlsx")};
    Clica(J().btExcel());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.boxes[0].text.startsWith("Não foi possivel executar a exportação para Excel !\nErro: "))
        << ui.boxes[0].text.toStdString();
    EXPECT_EQ(ui.boxes[0].flags, vb::vbCritical);
    EXPECT_EQ(ui.boxes[0].title, "");
    EXPECT_TRUE(ui.openedDocuments.isEmpty());
}

}  // namespace
