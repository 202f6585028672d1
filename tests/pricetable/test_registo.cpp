#include <gtest/gtest.h>

#include <QDir>
#include <optional>

#include "../runtime/LocaleGuard.h"
#include "PastaTemporaria.h"
#include "pricetable/RegistoConstrucao.h"

namespace {

using vb::Currency;

TEST(RegistoConstrucao, FileNameWithTheBuildsDateAndTime) {
    EXPECT_EQ(RegistoConstrucao::NomeFicheiro(QDateTime(QDate(2021, 3, 3), QTime(14, 5, 9))),
              "DUNSEL_2021_03_03_14_05_09.txt");
    EXPECT_EQ(RegistoConstrucao::NomeFicheiro(QDateTime(QDate(2021, 3, 3), QTime(9, 5, 9))),
              "DUNSEL_2021_03_03_09_05_09.txt");
    EXPECT_EQ(RegistoConstrucao::NomeFicheiro(QDateTime(QDate(2021, 12, 31), QTime(23, 59, 0))),
              "DUNSEL_2021_12_31_23_59_00.txt");
}

class RegistoTest : public ::testing::Test {
  protected:
    QByteArray Conteudo() {
        registo.Fecha();
        QFile file(pasta.Caminho(RegistoConstrucao::NomeFicheiro(quando)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    PastaTemporaria pasta;
    QDateTime quando{QDate(2021, 3, 3), QTime(14, 5, 9)};
    RegistoConstrucao registo;
};

TEST_F(RegistoTest, ItemRowAndClosingLines) {
    LocaleGuard locale(LocaleGuard::English());
    registo.Abre(pasta.Caminho(), quando);
    registo.LinhaItem("PNL40", 2.5, CustoUnitario::EmMoeda(Currency::FromUnits(125000)));
    registo.LinhaItem("CABO", -2.0, CustoUnitario::EmMoeda(Currency::FromUnits(125000)));
    registo.LinhaItem("MOLA", 3.0, CustoUnitario::EmReal(10.0 / 3));
    registo.LinhaDimensao("RL4001", Currency::FromInteger(20), Currency::FromInteger(2),
                          Currency::FromUnits(25000), Currency::FromUnits(15000), Currency::FromUnits(22500),
                          Currency::FromUnits(237500));
    registo.LinhaFecho();
    EXPECT_EQ(Conteudo(), QByteArray("PNL40 2.5  12.5   31.25 \r\n"
                                     "CABO -2  12.5  -25 \r\n"
                                     "MOLA 3  3.3333   9.9999 \r\n"
                                     "RL4001  20.00   2.00   2.50   1.50   2.25   23.75\r\n"
                                     " \r\n"));
}

// An article's size rows repeat most of its item lines: each one is written as it would be on
// its own, whatever was written before it in the article or in the one before.
TEST_F(RegistoTest, RepeatedItemLinesAreWrittenAsOnTheirOwn) {
    const CustoUnitario custo = CustoUnitario::EmMoeda(Currency::FromUnits(125000));
    std::optional<LocaleGuard> locale(std::in_place, LocaleGuard::English());
    registo.Abre(pasta.Caminho(), quando);
    registo.LinhaItem("PNL40", 2.5, custo);
    registo.LinhaItem("PNL40", 2.5, custo);
    registo.LinhaItem("PNL40", 2.5, CustoUnitario::EmMoeda(Currency::FromInteger(10)));
    registo.LinhaItem("PNL40", 3.0, custo);
    registo.LinhaItem("CABO", 2.5, custo);
    registo.LinhaItem("PNL40", Currency::FromUnits(25000), custo);
    registo.LinhaItem("PNL40", 2.5, custo);
    registo.LinhaFecho();
    locale.emplace(LocaleGuard::Portuguese());
    registo.LinhaItem("PNL40", 2.5, custo);
    EXPECT_EQ(Conteudo(), QByteArray("PNL40 2.5  12.5   31.25 \r\n"
                                     "PNL40 2.5  12.5   31.25 \r\n"
                                     "PNL40 2.5  10   25 \r\n"
                                     "PNL40 3  12.5   37.5 \r\n"
                                     "CABO 2.5  12.5   31.25 \r\n"
                                     "PNL40 2.5  12.5   31.25 \r\n"
                                     "PNL40 2.5  12.5   31.25 \r\n"
                                     " \r\n"
                                     "PNL40 2,5  12,5   31,25 \r\n"));
}

// The size rows of an article repeat its item lines at the same places: a line is written as it
// would be on its own whatever stood at its place in an earlier row.
TEST_F(RegistoTest, ItemLinesAtTheSamePlaceOfEarlierSizeRows) {
    LocaleGuard locale(LocaleGuard::English());
    const CustoUnitario custo = CustoUnitario::EmMoeda(Currency::FromUnits(125000));
    const Currency zero;
    registo.Abre(pasta.Caminho(), quando);
    const struct {
        const char* codigo;
        vb::Variant quantidade;
    } linhas[][2] = {
        {{"PNL40", 2.5}, {"CABO", 1.0}},
        {{"PNL40", 2.5}, {"MOLA", 1.0}},                         // another code at the place of CABO
        {{"PNL40", 3.0}, {"CABO", 1.0}},                         // CABO as two rows before
        {{"PNL40", Currency::FromUnits(25000)}, {"CABO", 1.0}},  // a quantity in money
    };
    for (const auto& linha : linhas) {
        for (const auto& item : linha) registo.LinhaItem(item.codigo, item.quantidade, custo);
        registo.LinhaDimensao("P", zero, zero, zero, zero, zero, zero);
    }
    EXPECT_EQ(Conteudo(), QByteArray("PNL40 2.5  12.5   31.25 \r\nCABO 1  12.5   12.5 \r\n"
                                     "P  .00   .00   .00   .00   .00   .00\r\n"
                                     "PNL40 2.5  12.5   31.25 \r\nMOLA 1  12.5   12.5 \r\n"
                                     "P  .00   .00   .00   .00   .00   .00\r\n"
                                     "PNL40 3  12.5   37.5 \r\nCABO 1  12.5   12.5 \r\n"
                                     "P  .00   .00   .00   .00   .00   .00\r\n"
                                     "PNL40 2.5  12.5   31.25 \r\nCABO 1  12.5   12.5 \r\n"
                                     "P  .00   .00   .00   .00   .00   .00\r\n"));
}

// Codes beyond ASCII, an unpaired surrogate included, in the bytes QString::toUtf8 gives them.
TEST_F(RegistoTest, CodesBeyondAsciiInUtf8) {
    LocaleGuard locale(LocaleGuard::English());
    const QString codigos[] = {QStringLiteral("PAINÉL"), QStringLiteral("€1"), QString(QChar(0xD800)) + "X"};
    registo.Abre(pasta.Caminho(), quando);
    QByteArray esperado;
    for (const QString& codigo : codigos) {
        for (int vez = 0; vez < 2; ++vez) {
            registo.LinhaItem(codigo, 2.0, CustoUnitario::EmMoeda(Currency::FromInteger(3)));
            esperado += codigo.toUtf8() + " 2  3   6 \r\n";
        }
        registo.LinhaDimensao(codigo, Currency(), Currency(), Currency(), Currency(), Currency(), Currency());
        esperado += codigo.toUtf8() + "  .00   .00   .00   .00   .00   .00\r\n";
    }
    EXPECT_EQ(Conteudo().toStdString(), esperado.toStdString());
}

// An article's lines are in the file once it ends; the lines of one that a failure stopped are
// written when the log is closed.
TEST_F(RegistoTest, WhatIsWrittenBeforeTheLogIsClosed) {
    LocaleGuard locale(LocaleGuard::English());
    const CustoUnitario custo = CustoUnitario::EmMoeda(Currency::FromInteger(2));
    registo.Abre(pasta.Caminho(), quando);
    registo.LinhaItem("A", 1.0, custo);
    registo.LinhaFecho();
    registo.LinhaItem("B", 1.0, custo);
    QFile file(pasta.Caminho(RegistoConstrucao::NomeFicheiro(quando)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("A 1  2   2 \r\n \r\n"));
    EXPECT_EQ(Conteudo(), QByteArray("A 1  2   2 \r\n \r\nB 1  2   2 \r\n"));
}

TEST_F(RegistoTest, TheLocalesDecimalSeparator) {
    LocaleGuard locale(LocaleGuard::Portuguese());
    registo.Abre(pasta.Caminho(), quando);
    registo.LinhaItem("PNL40", 0.75, CustoUnitario::EmMoeda(Currency::FromUnits(125000)));
    registo.LinhaDimensao("P", Currency::FromUnits(1234567), Currency(), Currency(), Currency(), Currency(),
                          Currency::FromUnits(12345678900));
    EXPECT_EQ(Conteudo(), QByteArray("PNL40 0,75  12,5   9,375 \r\n"
                                     "P  123,46   ,00   ,00   ,00   ,00  1234 567,89\r\n"));
}

TEST_F(RegistoTest, AnExistingLogIsEmptied) {
    pasta.Escreve(RegistoConstrucao::NomeFicheiro(quando), "old text\r\n");
    registo.Abre(pasta.Caminho(), quando);
    registo.LinhaFecho();
    EXPECT_EQ(Conteudo(), QByteArray(" \r\n"));
}

TEST_F(RegistoTest, AFolderThatCannotBeWrittenNamesTheFile) {
    try {
        registo.Abre(pasta.Caminho("nao/existe"), quando);
        FAIL() << "no error";
    } catch (const vb::Error& erro) {
        EXPECT_EQ(erro.Number(), 75);
        EXPECT_TRUE(erro.Description().contains("DUNSEL_2021_03_03_14_05_09.txt"));
    }
    EXPECT_FALSE(registo.Aberto());
}

// Lines of every length up to a few blocks of characters, all ASCII or with one character
// beyond it (Latin-1, beyond, a lone surrogate) at each place: the bytes QString::toUtf8 gives.
TEST_F(RegistoTest, LongLinesWithACharacterBeyondAsciiAnywhere) {
    LocaleGuard locale(LocaleGuard::English());
    registo.Abre(pasta.Caminho(), quando);
    QByteArray esperado;
    for (int tamanho = 1; tamanho <= 40; ++tamanho) {
        for (const QChar outro : {QChar(u'Z'), QChar(0xC9), QChar(0x20AC), QChar(0xD800)}) {
            for (int onde = 0; onde < tamanho; onde += outro == u'Z' ? tamanho : 1) {
                QString codigo(tamanho, QLatin1Char('a'));
                codigo[onde] = outro;
                registo.LinhaItem(codigo, 2.0, CustoUnitario::EmMoeda(Currency::FromInteger(3)));
                esperado += codigo.toUtf8() + " 2  3   6 \r\n";
            }
        }
    }
    registo.LinhaFecho();
    esperado += " \r\n";
    EXPECT_EQ(Conteudo().toStdString(), esperado.toStdString());
}

}  // namespace
