// The sheet's characteristics, the two hierarchical reads of a stored sheet and the ERP article read.
#include "FichaTeste.h"
#include "runtime/Conversions.h"

namespace {

const QStringList kColunasFicha = {"ORDEM",  "TIPO",    "CODIGO",     "DESCRICAO", "NOME",      "QUANTIDADE",
                                   "FRMQTD", "FRMAREA", "PERDAS",     "IMPRIME",   "COMERCIAL", "OBRIGATORIO",
                                   "ID",     "PARENT",  "ETQIMPRIME", "OPDEFEITO"};

class FichaCaracteristicas : public FichaTeste {
  protected:
    // Inserted out of order: the reads order by the stored order text.
    void InsereFicha() {
        Insere(KitDeMontagem("PORTA"));
        Linha("00002.00002.", "10_", "2_", "KE", "OP", "Suporte extra");
        Linha("00001.00003.", "8_", "1_", "ES", "CT", "Janelas");  // no children
        Insere(Raiz("PORTA"));
        Linha("00001.00001.", "3_", "1_", "ES", "AT", "Painel");
        Linha("00001.00002.00002.00001.", "7_", "6_", "ES", "OP", "Verniz");  // an option below an option
        LinhaFicha cor = Linha("00001.00002.", "4_", "1_", "ES", "CT", "Cor", false);
        cor.quantidade = -1;
        cor.obrigatorio = -1;
        Insere(cor);
        Linha("00001.00002.00001.", "5_", "4_", "ES", "OP", "Branco");
        Linha("00001.00002.00002.", "6_", "4_", "ES", "OP", "Preto");
        Linha("00001.00004.", "11_", "1_", "ES", "SP", "Separador");
        Linha("00001.00004.00001.", "12_", "11_", "ES", "CT", "Abaixo de um separador");
        Linha("00001.00004.00001.00001.", "13_", "12_", "ES", "OP", "Escondida");
        Linha("00002.00001.", "9_", "2_", "KE", "AT", "Parafuso");
    }
    LinhaFicha Linha(const char* ordem, const char* id, const char* parent, const char* grupo,
                     const char* tipo, const char* descricao, bool insere = true) {
        LinhaFicha l{"PORTA", ordem, id, parent, grupo, tipo, QString(tipo) == "AT" ? "ART" : "", descricao};
        l.quantidade = 2;
        if (insere) Insere(l);
        return l;
    }
    static QStringList Ids(ado::Recordset& rs) {
        QStringList ids;
        if (rs.RecordCount() == 0) return ids;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << vb::CStr(rs.Value("ID"));
        return ids;
    }
    static QStringList Colunas(const ado::Recordset& rs, int quantas) {
        QStringList nomes;
        for (int i = 0; i < quantas; ++i) nomes << rs.Fields().Item(i).Name().toUpper();
        return nomes;
    }
};

TEST_P(FichaCaracteristicas, RowsComeInPreOrderWithTheLinesValues) {
    InsereFicha();
    ficha.ModoGrelha(false);  // no editor grid is bound: the lines come from the loaded sheet
    ASSERT_TRUE(ficha.Load("PORTA"));
    ado::RecordsetRef rs = ficha.Caracteristicas();
    // The childless characteristic and everything below the separator give no row.
    EXPECT_EQ(Ids(*rs), QStringList({"4_", "5_", "6_", "7_"}));
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("Grupo").AsString(), "ES");
    EXPECT_EQ(rs->Value("Ordem").AsString(), "1.2.");
    EXPECT_EQ(rs->Value("Artigo").AsString(), "CT");
    EXPECT_EQ(rs->Value("Nome").AsString(), "Cor");
    EXPECT_EQ(rs->Value("Unidades").AsString(), "");  // the loaded sheet carries no units
    EXPECT_EQ(vb::CDbl(rs->Value("Quantidade")), -1);
    EXPECT_EQ(rs->Value("Obrigatorio"), vb::Variant(true));
    for (const char* vazio : {"Imprime", "SoQuantidade", "Dimensao", "PrCustMed", "ETQImprime"})
        EXPECT_TRUE(rs->Value(vazio).IsNull()) << vazio;
    rs->MoveLast();
    EXPECT_EQ(rs->Value("Ordem").AsString(), "1.2.2.1.");
    EXPECT_EQ(rs->Value("Artigo").AsString(), "OP");
    EXPECT_EQ(vb::CDbl(rs->Value("Quantidade")), 2);
    EXPECT_EQ(rs->Value("Obrigatorio"), vb::Variant(false));
}

TEST_P(FichaCaracteristicas, QueryCaracteristicasGivesEachCharacteristicItsDirectOptions) {
    InsereFicha();
    ado::RecordsetRef rs = ado::Recordset::Create();
    ASSERT_TRUE(ficha.QueryCaracteristicas("PORTA", rs));
    EXPECT_EQ(Colunas(*rs, 16), kColunasFicha);
    EXPECT_EQ(rs->Fields().Item(16).Name(), "rsOpcoes");
    EXPECT_EQ(Ids(*rs), QStringList({"4_", "8_", "12_", "2_"}));
    const QStringList opcoes[] = {{"5_", "6_"}, {}, {"13_"}, {"10_"}};
    rs->MoveFirst();
    for (const QStringList& esperadas : opcoes) {
        ado::RecordsetRef filhos = rs->Field("rsOpcoes").Chapter();
        EXPECT_EQ(Ids(*filhos), esperadas) << vb::CStr(rs->Value("ID")).toStdString();
        EXPECT_EQ(Colunas(*filhos, filhos->Fields().Count()), kColunasFicha);
        rs->MoveNext();
    }
}

TEST_P(FichaCaracteristicas, QueryFichaEstruturaGivesEachRootItsGroupsChildren) {
    InsereFicha();
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.QueryFichaEstrutura("PORTA", rs));
    EXPECT_EQ(Colunas(*rs, 16), kColunasFicha);
    EXPECT_EQ(Ids(*rs), QStringList({"1_", "2_"}));
    rs->MoveFirst();
    EXPECT_EQ(Ids(*rs->Field("rsEstrutura").Chapter()), QStringList({"3_", "4_", "8_", "11_"}));
    EXPECT_EQ(rs->Field("rsKitEntrega").Chapter()->RecordCount(), 0);
    rs->MoveNext();
    EXPECT_EQ(rs->Field("rsEstrutura").Chapter()->RecordCount(), 0);
    EXPECT_EQ(Ids(*rs->Field("rsKitEntrega").Chapter()), QStringList({"9_", "10_"}));
}

TEST_P(FichaCaracteristicas, AProductWithoutASheetGivesNoParentRows) {
    InsereFicha();
    ado::RecordsetRef rs;
    ASSERT_TRUE(ficha.QueryCaracteristicas("OUTRA", rs));
    EXPECT_EQ(rs->RecordCount(), 0);
    ASSERT_TRUE(ficha.QueryFichaEstrutura("OUTRA", rs));
    EXPECT_EQ(rs->RecordCount(), 0);
}

TEST_P(FichaCaracteristicas, ArtigoGetAverageCostAndDescriptor) {
    const struct {
        const char* codigo;
        vb::Variant vlrexist, stdisp, artoudes;
        double custoMedio;
        bool descritor;
    } casos[] = {
        {"A1", 100.0, 0.0, int16_t(-1), 0, true},
        {"A2", 100.0, -4.0, int16_t(1), -25, false},
        {"A3", vb::Variant::Null(), 5.0, vb::Variant::Null(), 0, false},
        {"A4", 30.0, 4.0, int16_t(0), 7.5, false},
    };
    for (const auto& c : casos)
        db().Executa(
            "INSERT INTO Artigos (CODIGO, NOME, UNBASE, VLREXIST, STDISP, ARTOUDES, ULTPRCOM) "
            "VALUES (?, ?, 'UN', ?, ?, ?, NULL)",
            {c.codigo, QString("Nome ") + c.codigo, c.vlrexist, c.stdisp, c.artoudes});
    for (const auto& c : casos) {
        QString nome, unidades;
        double custoMedio = 99, ultimo = 99;
        bool descritor = !c.descritor;
        EXPECT_TRUE(ficha.ArtigoGet(c.codigo, nome, unidades, custoMedio, descritor, ultimo)) << c.codigo;
        EXPECT_EQ(nome, QString("Nome ") + c.codigo);
        EXPECT_EQ(unidades, "UN");
        EXPECT_DOUBLE_EQ(custoMedio, c.custoMedio) << c.codigo;
        EXPECT_EQ(descritor, c.descritor) << c.codigo;
        EXPECT_EQ(ultimo, 0) << c.codigo;  // a Null last price counts as 0
    }
}

TEST_P(FichaCaracteristicas, ArtigoGetOfAnUnknownArticleLeavesItsOutputs) {
    QString nome = "antes", unidades = "KG";
    double custoMedio = 3, ultimo = 4;
    bool descritor = true;
    EXPECT_FALSE(ficha.ArtigoGet("NAOEXISTE", nome, unidades, custoMedio, descritor, ultimo));
    EXPECT_EQ(nome, "");
    EXPECT_FALSE(descritor);
    EXPECT_EQ(unidades, "KG");
    EXPECT_EQ(custoMedio, 3);
    EXPECT_EQ(ultimo, 4);
}

TEST_P(FichaCaracteristicas, ArtigoGetOfANullNameFailsUnderItsSource) {
    db().Executa("INSERT INTO Artigos (CODIGO, UNBASE) VALUES ('SEMNOME', 'UN')");
    QString nome, unidades;
    double custoMedio = 0, ultimo = 0;
    bool descritor = false;
    const vb::Error erro =
        ErroDe([&] { ficha.ArtigoGet("SEMNOME", nome, unidades, custoMedio, descritor, ultimo); });
    EXPECT_EQ(erro.Number(), vb::ErrInvalidUseOfNull);
    EXPECT_EQ(erro.Source(), "Ficha de Estrutura::ArtigoGet");
}

VELMORA_INSTANTIATE_DATABASE_TESTS(FichaCaracteristicas);

}  // namespace
