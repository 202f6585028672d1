// The analysis map's workbook: read back with openpyxl (sheet, title block, merges, fills, fonts,
// header row, data rows, widths and formats), a file replaced without a question, a cancelled
// choice, and a writer that fails.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "FicheirosSaida.h"
#include "MapaTeste.h"

namespace {

using windows::frmMapaAnalise;

// The workbook's sheet names, merged ranges, column widths and formats, and rows 1 to 12 cell by
// cell (value, bold, size, font colour, fill colour, alignment, number format).
QJsonObject LeLivro(const QString& ficheiro) {
    // The script reads the first sheet twice. openpyxl gives values and formats, while the raw XML
    // gives the style index stored for each cell, including those covered by a merge, which
    // openpyxl replaces with objects of its own. Colours that aren't plain RGB strings, and fills
    // that aren't solid, come back as null.
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "from openpyxl.utils import get_column_letter as L\n"
        "import re, zipfile\n"
        "wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.worksheets[0]\n"
        "xml = zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml').decode()\n"
        "styles = dict(re.findall(r'<c r=\"([A-Z]+[0-9]+)\" s=\"([0-9]+)\"', xml))\n"
        "def rgb(c): return c.rgb if c is not None and isinstance(c.rgb, str) else None\n"
        "def cell(c): return {'v': c.value, 'b': bool(c.font.b), 's': c.font.sz, 'fc': rgb(c.font.color),\n"
        "  'fill': rgb(c.fill.fgColor) if c.fill.fill_type == 'solid' else None,\n"
        "  'h': c.alignment.horizontal, 'f': c.number_format}\n"
        "print(json.dumps({'sheets': wb.sheetnames, 'merged': sorted(str(r) for r in "
        "ws.merged_cells.ranges),\n"
        "  'widths': [ws.column_dimensions[L(i)].width for i in range(1, 10)],\n"
        "  'max_row': ws.max_row, 'styles': styles,\n"
        "  'rows': [[cell(ws.cell(r, c)) for c in range(1, 10)] for r in range(1, 13)]}))\n");
    return LeComPython(script, ficheiro).object();
}

// Takes sheet positions counted from 1 and turns them into array indexes: row 8, column 5 reads
// [7][4]. The row must be within 1 to 12 and the column within 1 to 9, the block the script
// returns.
QJsonObject CelulaLivro(const QJsonObject& livro, int row, int col) {
    return livro["rows"].toArray()[row - 1].toArray()[col - 1].toObject();
}

// Gives text that gtest can print in a failure. A null or non-text value becomes an empty string,
// so a missing colour or alignment fails against the expected one. It also accepts a QString,
// which converts to QJsonValue.
std::string S(const QJsonValue& v) { return v.toString().toStdString(); }

class MapaExcel : public MapaTeste {
  protected:
    // Gives the same path on every call within a test, so the file offered to the dialog, the one
    // read back and the one replaced are the same.
    QString ficheiro() const { return saida.filePath(QStringLiteral("analise.xlsx")); }
};

TEST_F(MapaExcel, TheWorkbookHasTheTitleBlockTheHeaderRowAndTheRows) {
    ado::RecordsetRef rs = tabela::Nova();
    // Worked out as in the grid: cost (10 + 12.5) / 2 = 11.25, calculated price (12 + 15) / 2 =
    // 13.5, margin value 2.25. Against the article's 15 the deviation is -1.5, or -10%.
    tabela::Linha(rs, "PS100", "Porta seccional", {0, 10, 12, 0, 0, 0, 0, 12.5, 15, 0, 0, 0, 0, 0, 0});
    tabela::Linha(rs, "PS200", "Porta basculante", {0, 1000, 1234.56, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ArtigoErp("PS100-2000", 15);
    frmMapaAnalise& m = Abre(rs, "Portas", "Seccionais", "");
    ui.fileNames = {ficheiro()};
    Clica(m.btExcel());
    EXPECT_EQ(ui.fileChoices, QStringList{kFiltroLivro});
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.openedDocuments, QStringList{ficheiro()});
    const QJsonObject livro = LeLivro(ficheiro());
    EXPECT_EQ(livro["sheets"].toArray(), QJsonArray{"Análise"});
    QJsonArray merges;
    for (int i = 1; i <= 5; ++i) merges.append(QStringLiteral("A%1:I%1").arg(i));
    EXPECT_EQ(livro["merged"].toArray(), merges);
    // An empty sub-family still gives its label with the trailing space, and so its own row in the
    // title block.
    const QString titulos[] = {"Análise Precos de Venda", "Grupo: Portas", "Família: Seccionais",
                               "Sub Família: ", "Data: " + QDate::currentDate().toString("dd-MM-yyyy")};
    for (int i = 1; i <= 5; ++i) {
        const QJsonObject c = CelulaLivro(livro, i, 1);
        EXPECT_EQ(S(c["v"]), titulos[i - 1].toStdString()) << i;
        EXPECT_TRUE(c["b"].toBool()) << i;
        EXPECT_EQ(c["s"].toDouble(), 12) << i;
        EXPECT_EQ(S(c["h"]), i == 1 ? "center" : "left") << i;
        EXPECT_EQ(S(c["fill"]), "FFFF0000") << i;
        EXPECT_EQ(S(c["fc"]), "FFFFFFFF") << i;
        // the merged cells of the row carry the same fill and font as its first cell
        const QJsonObject estilos = livro["styles"].toObject();
        // A second, a middle and the last column stand for the whole merged range. Equal style
        // indexes mean the same format record, so fill and font needn't be compared one by one.
        for (const char* col : {"B", "E", "I"})
            EXPECT_EQ(S(estilos[QStringLiteral("%1%2").arg(col).arg(i)]),
                      S(estilos[QStringLiteral("A%1").arg(i)]))
                << col << i;
    }
    // Rows 6 and 7 separate the title block from the header in row 8.
    EXPECT_TRUE(CelulaLivro(livro, 6, 1)["v"].isNull());
    EXPECT_TRUE(CelulaLivro(livro, 7, 1)["fill"].isNull());
    // The fifth caption is "Mrg Valor" here but "Mrg.Valor" in the window's grid; the two lists
    // aren't interchangeable.
    const char* cabecalhos[] = {"Artigo",     "Designação", "Custo Ind.", "Mrg. %", "Mrg Valor",
                                "Venda Calc", "Venda Tab.", "Dsv. Valor", "Dsv. %"};
    for (int col = 1; col <= 9; ++col) {
        const QJsonObject c = CelulaLivro(livro, 8, col);
        EXPECT_EQ(S(c["v"]), cabecalhos[col - 1]);
        EXPECT_TRUE(c["b"].toBool());
        EXPECT_EQ(c["s"].toDouble(), 11) << col;  // the sheet's normal size, not the titles' 12
        EXPECT_EQ(S(c["h"]), "center");
        EXPECT_EQ(S(c["fill"]), "FFFF0000");
        EXPECT_EQ(S(c["fc"]), "FFFFFFFF");
    }
    const QJsonArray larguras = livro["widths"].toArray();
    // A width stored in a workbook may include cell padding, about 0.71 of a character with
    // 7-pixel digits, so 15 can be read back as 15.71. The tolerance allows for that.
    EXPECT_NEAR(larguras[0].toDouble(), 15, 0.75);
    EXPECT_NEAR(larguras[1].toDouble(), 80, 0.75);
    for (int col = 3; col <= 9; ++col) EXPECT_NEAR(larguras[col - 1].toDouble(), 15, 0.75) << col;
    // The header is in row 8, so two data rows end at row 10.
    EXPECT_EQ(livro["max_row"].toInt(), 10);
    EXPECT_EQ(S(CelulaLivro(livro, 9, 1)["v"]), "PS100");
    EXPECT_EQ(S(CelulaLivro(livro, 9, 2)["v"]), "Porta seccional");
    const double primeira[] = {11.25, 25, 2.25, 13.5, 15, -1.5, -10};
    for (int col = 3; col <= 9; ++col) {
        EXPECT_DOUBLE_EQ(CelulaLivro(livro, 9, col)["v"].toDouble(), primeira[col - 3]) << col;
        EXPECT_EQ(S(CelulaLivro(livro, 9, col)["f"]), "###,###,##0.00") << col;
    }
    // The second article has a single price other than zero, so the average is that price, with
    // its decimals kept.
    EXPECT_DOUBLE_EQ(CelulaLivro(livro, 10, 6)["v"].toDouble(), 1234.56);
    for (int row : {9, 10})
        for (int col = 1; col <= 9; ++col)
            EXPECT_EQ(S(CelulaLivro(livro, row, col)["fill"]), "FF7ACDF6") << row << "," << col;
    EXPECT_TRUE(CelulaLivro(livro, 11, 1)["fill"].isNull());
}

TEST_F(MapaExcel, AnExistingFileIsReplacedWithoutAQuestion) {
    QFile antigo(ficheiro());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    // These bytes aren't a workbook. If they were left in place openpyxl couldn't load the file,
    // so reading P0001 back shows it was replaced.
    antigo.write("old contents");
    antigo.close();
    frmMapaAnalise& m = Abre(Tabela(1));
    ui.fileNames = {ficheiro()};
    Clica(m.btExcel());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(S(CelulaLivro(LeLivro(ficheiro()), 9, 1)["v"]), "P0001");
}

TEST_F(MapaExcel, WithNoRowsTheTitleAndHeaderRowsAreWritten) {
    frmMapaAnalise& m = Abre(tabela::Nova());
    // Opening the map on an empty table already shows a message. It is cleared here so that the
    // check below sees only boxes raised by the export.
    ui.boxes.clear();
    ui.fileNames = {ficheiro()};
    Clica(m.btExcel());
    EXPECT_TRUE(ui.boxes.empty());
    const QJsonObject livro = LeLivro(ficheiro());
    // The sheet ends at the header row, with no empty data row below it.
    EXPECT_EQ(livro["max_row"].toInt(), 8);
    EXPECT_EQ(S(CelulaLivro(livro, 8, 5)["v"]), "Mrg Valor");
    EXPECT_TRUE(CelulaLivro(livro, 9, 1)["fill"].isNull());
}

TEST_F(MapaExcel, ACancelledChoiceWritesShowsAndOpensNothing) {
    frmMapaAnalise& m = Abre(Tabela(1));
    Clica(m.btExcel());  // no file name scripted: the user cancels
    EXPECT_EQ(ui.fileChoices, QStringList{kFiltroLivro});
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(ui.openedDocuments.isEmpty());
    // Looks for any workbook in the folder, since a cancelled choice leaves no name to check.
    EXPECT_TRUE(QDir(saida.path()).entryList({"*.xlsx"}).isEmpty());
}

TEST_F(MapaExcel, AFailingWriterIsReportedAndTheFileIsStillHandedToTheShell) {
    frmMapaAnalise& m = Abre(Tabela(1));
    // The folder in this path doesn't exist, so the file can't be created.
    const QString impossivel = saida.filePath(QStringLiteral("não existe/analise.xlsx"));
    ui.fileNames = {impossivel};
    Clica(m.btExcel());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Informação"));
    // Only the fixed start and the closing error number are compared; the description between them
    // is left open.
    EXPECT_TRUE(ui.boxes[0].text.startsWith(QStringLiteral("Situação Anómala\n\rErro: ")))
        << S(ui.boxes[0].text);
    EXPECT_TRUE(ui.boxes[0].text.endsWith(QStringLiteral("  1004"))) << S(ui.boxes[0].text);
    // The path is still passed on after the failure, although no file exists there, as the next
    // check confirms.
    EXPECT_EQ(ui.openedDocuments, QStringList{impossivel});
    EXPECT_FALSE(QFile::exists(impossivel));
}

}  // namespace
