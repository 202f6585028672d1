// The item tree written into the structure table and loaded back, on every database backend.
#include <gtest/gtest.h>

#include "ItensTeste.h"
#include "runtime/Conversions.h"
#include "support/DatabaseTest.h"

namespace {

class ArvoreBd : public velmora::test::DatabaseTest, protected ArvoreComDono {};

TEST_P(ArvoreBd, WrittenTreeIsStoredAndLoadsBackInTreeOrder) {
    // Two roots, the first with children placed out of key order.
    itens.AddAtEnd();                          // 1_
    itens.AddAtEnd();                          // 2_
    itens.AddChildAtEnd(&nodes.Item("1_"));    // 3_
    itens.AddChildAtBegin(&nodes.Item("1_"));  // 4_, before 3_
    itens.AddChildAtEnd(&nodes.Item("3_"));    // 5_
    const struct {
        const char* id;
        const char* ordem;
        bool imprime;
    } lines[] = {{"1_", "1.", true},
                 {"4_", "1.1.", false},
                 {"3_", "1.2.", true},
                 {"5_", "1.2.1.", false},
                 {"2_", "2.", true}};
    for (const auto& l : lines) {
        cItem& line = owner.Line(l.id, "AT", l.ordem);
        line.Imprime(l.imprime);
        line.Descricao(QString("Linha ") + l.id);
        line.Quantidade(2.5);
    }
    const QString before = Shape(nodes.FirstRoot());

    ado::RecordsetRef rs;
    db().AbreRecordset("",
                       "SELECT PRODUTO, ORDEM, ID, PARENT, GRUPO, TIPO, CODIGO, DESCRICAO, NOME, QUANTIDADE, "
                       "FRMQTD, FRMAREA, PERDAS, IMPRIME, COMERCIAL, OBRIGATORIO, ETQIMPRIME, OPDEFEITO "
                       "FROM kro_FichaEstrutura WHERE PRODUTO = '-1'",
                       rs, 1, 0);
    itens.WriteToTable("PORTA", *rs);
    db().GravaRecordset(rs);

    ado::RecordsetRef stored = db().AbreRecordset(
        "SELECT ORDEM, ID, PARENT, IMPRIME, NOME, QUANTIDADE FROM kro_FichaEstrutura WHERE PRODUTO = ? ORDER "
        "BY ORDEM",
        {vb::Variant("PORTA")});
    QStringList rows;
    for (stored->MoveFirst(); !stored->Eof(); stored->MoveNext())
        rows << vb::CStr(stored->Value("ID")) + u'|' + vb::CStr(stored->Value("PARENT")) + u'|' +
                    vb::CStr(stored->Value("IMPRIME")) + u'|' + vb::CStr(stored->Value("NOME")) + u'|' +
                    vb::CStr(stored->Value("QUANTIDADE"));
    EXPECT_EQ(rows, QStringList({"1_|0_|-1|Linha 1_|2.5", "4_|1_|0|Linha 4_|2.5", "3_|1_|-1|Linha 3_|2.5",
                                 "5_|3_|0|Linha 5_|2.5", "2_|0_|-1|Linha 2_|2.5"}));

    ctl::Nodes reloaded;
    itens.Livro(&reloaded);
    itens.LoadFromTable("PORTA", *stored);
    EXPECT_EQ(Shape(reloaded.FirstRoot()), before);
}

VELMORA_INSTANTIATE_DATABASE_TESTS(ArvoreBd);

}  // namespace
