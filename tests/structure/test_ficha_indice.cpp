// The sheet finds a line by key and a simulated row by order text through the recordset's field
// index; it must present the same first row as the recordset's own filter.
#include <gtest/gtest.h>

#include "FichaAcesso.h"
#include "ado/Recordset.h"

namespace {

TEST(FichaIndice, FirstRowAsTheFilterPresentsIt) {
    auto rs = ado::Recordset::Create();
    rs->Fields().Append("Ordem", ado::adVarChar, 100);
    rs->Open();
    const char* const valores[] = {"1.", "1.1.", "A_", "a_", "12", "12.0", " 7 ", "1.1.", "it's"};
    for (const char* v : valores) {
        rs->AddNew();
        rs->SetValue("Ordem", QString(v));
        rs->Update();
    }
    for (const char* procurado : {"1.", "1.1.", "a_", "A_", "12", "12.0", "7", " 7 ", "it's", "x", ""}) {
        QString literal = procurado;
        literal.replace("'", "''");
        rs->Filter("Ordem = '" + literal + "'");
        const int esperado = rs->Eof() ? -1 : rs->CurrentRow();
        rs->Filter(QString());
        EXPECT_EQ(cFichaEstruturaTestAccess::PrimeiraLinha(*rs, "Ordem", procurado), esperado) << procurado;
    }
}

}  // namespace
