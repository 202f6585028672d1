// Every table of the schema holds the columns that the system reads and writes, on every backend.
#include "support/DatabaseTest.h"

using namespace ado;
using velmora::test::DatabaseTest;

namespace {

class SchemaTest : public DatabaseTest {};

const std::pair<const char*, const char*> kTables[] = {
    {"Grupos", "Cod Descr"},
    {"Familia", "Grupo Cod Descr"},
    {"SubFamil", "Grupo Familia Cod Descr"},
    {"Artigos", "Codigo Nome UnBase StDisp VlrExist UltPrCom PVPSIVA CodRef Grupo Familia SubFamil ArtOuDes"},
    {"kro_Formulas", "Nome TEXTFUNCAO"},
    {"kro_FichaEstrutura",
     "PRODUTO ORDEM ID PARENT GRUPO TIPO CODIGO DESCRICAO NOME QUANTIDADE FRMQTD FRMAREA PERDAS "
     "IMPRIME OBRIGATORIO COMERCIAL ETQIMPRIME OPDEFEITO INFLUENCIAPVP"},
    {"kro_OrcPtLin",
     "Serie Ano Numero Tipo Artigo Altura Largura Padieira OmbDir OmbEsq Quantidade Area Espessura "
     "GrupoPorta Cara_Id Op_Id QtdUnitaria"},
    {"kro_OrdensFabrico", "Serie AnoOF NoOf Artigo Qtd"},
    {"kro_Programa",
     "PP Serie NoOF ArtigoPai ArtigoFilho QtdTeorica QtdReal AnoPP AnoOF Armazem Id PrCusto QtdTemp "
     "Sector Dimensao TipoOrdem TipoPP Etiqueta"},
    {"U_kro_Art", "CODIGO GrpEgf PAD OE OD ALT LARG ESP UNA SERIE AREA ARMDEF"},
    {"kro_CustosGerais", "GrupoEGF MOI EGF"},
    {"kro_Param_Dunsel",
     "Id Tipo Codigo Familia SubFamilia Modo Largura Altura QtdMolas DimMola MolaEsquerda "
     "MolaDireita Torcao Classe OD OE Pad"},
};

}  // namespace

TEST_P(SchemaTest, EveryTableHasItsColumns) {
    for (const auto& [table, columns] : kTables) {
        const auto rs = db().AbreRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
        for (const QString& column : QString(columns).split(u' '))
            EXPECT_TRUE(rs->Fields().Contains(column)) << table << "." << column.toStdString();
    }
}

TEST_P(SchemaTest, FormulaColumnsAreOneHundredWideAndFlagsSmallIntegers) {
    const auto rs = db().AbreRecordset("SELECT * FROM kro_FichaEstrutura WHERE 1 = 0");
    for (const char* column : {"FRMQTD", "FRMAREA"})
        EXPECT_EQ(rs->Field(column).DefinedSize(), 100) << column;
    for (const char* column :
         {"IMPRIME", "OBRIGATORIO", "COMERCIAL", "ETQIMPRIME", "OPDEFEITO", "INFLUENCIAPVP"})
        EXPECT_EQ(rs->Field(column).Type(), adSmallInt) << column;
    EXPECT_EQ(db().AbreRecordset("SELECT TEXTFUNCAO FROM kro_Formulas")->Field(0).Type(), adLongVarWChar);
}

TEST_P(SchemaTest, OptionalColumnsTakeNull) {
    db().Executa("INSERT INTO kro_FichaEstrutura (PRODUTO, ID) VALUES ('P', '1_')");
    const auto rs = db().AbreRecordset("SELECT OPDEFEITO, ETQIMPRIME, FRMQTD FROM kro_FichaEstrutura");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rs->Field(i).Value().IsNull());
}

VELMORA_INSTANTIATE_DATABASE_TESTS(SchemaTest);
