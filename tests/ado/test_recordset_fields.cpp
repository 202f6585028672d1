#include <gtest/gtest.h>

#include "ado/AdoError.h"
#include "ado/Recordset.h"
#include "support/RaisedError.h"

using namespace ado;

namespace {

RecordsetRef OneRow() {
    auto rs = Recordset::Create();
    rs->Fields().Append("Codigo", adVarChar, 15, adFldIsNullable);
    rs->Fields().Append("MP_1", adCurrency, 0, adFldIsNullable);
    rs->Fields().Append("Quantidade", adDouble);
    rs->Fields().Append("Classe", adSmallInt);
    rs->Fields().Append("Imprime", adBoolean);
    rs->Fields().Append("Qualquer", adVariant);
    rs->Open();
    rs->AddNew();
    return rs;
}

}  // namespace

TEST(RecordsetFields, LookupIgnoresLetterCaseAndIndexesFromZero) {
    auto rs = OneRow();
    EXPECT_EQ(rs->Fields().Count(), 6);
    EXPECT_EQ(rs->Fields().Item("CODIGO").Name(), "Codigo");
    EXPECT_EQ(rs->Fields().Item("mp_1").Index(), 1);
    EXPECT_EQ(rs->Fields().Item(0).Name(), "Codigo");
    EXPECT_EQ(rs->Field(2).Type(), adDouble);
    const vb::Error notFound = RaisedError([&] { rs->Fields().Item("Nada"); });
    EXPECT_EQ(notFound.Number(), adErrItemNotFound);
    EXPECT_EQ(notFound.Description(),
              "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    EXPECT_THROW(rs->Fields().Item(6), vb::Error);
    EXPECT_THROW(rs->Fields().Item(-1), vb::Error);
}

TEST(RecordsetFields, DefinitionsKeepTypeSizeAndAttributes) {
    auto rs = OneRow();
    const Field codigo = rs->Field("Codigo");
    EXPECT_EQ(codigo.Type(), adVarChar);
    EXPECT_EQ(codigo.DefinedSize(), 15);
    EXPECT_EQ(codigo.Attributes(), adFldIsNullable);
    EXPECT_EQ(rs->Field("MP_1").DefinedSize(), 8);  // the type's own size
    EXPECT_EQ(rs->Field("Quantidade").Attributes(), adFldUnspecified);
    std::vector<QString> names;
    for (const Field f : rs->Fields()) names.push_back(f.Name());
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(names.back(), "Qualquer");
}

TEST(RecordsetFields, ValuesTakeTheFieldsType) {
    struct Case {
        const char* field;
        vb::Variant given;
        vb::VarType kind;
    };
    const Case cases[] = {
        {"Codigo", int32_t{12}, vb::VarType::String},   {"MP_1", 1.23456, vb::VarType::Currency},
        {"Quantidade", "2", vb::VarType::Double},       {"Classe", 2.5, vb::VarType::Integer},
        {"Imprime", int32_t{-1}, vb::VarType::Boolean}, {"Qualquer", int16_t{4}, vb::VarType::Integer},
        {"Codigo", vb::Variant(), vb::VarType::Null},
    };
    auto rs = OneRow();
    for (const Case& c : cases) {
        rs->SetValue(c.field, c.given);
        EXPECT_EQ(rs->Value(c.field).Type(), c.kind) << c.field;
    }
    rs->SetValue("MP_1", 1.23456);
    EXPECT_EQ(rs->Value("MP_1").AsCurrency(), vb::Currency::FromUnits(12346));
    rs->SetValue("Classe", 2.5);
    EXPECT_EQ(rs->Value("Classe").AsInteger(), 2);  // halves to even
    rs->SetValue("Codigo", int32_t{12});
    EXPECT_EQ(rs->Value("codigo").AsString(), "12");
}

TEST(RecordsetFields, AValueThatDoesNotConvertIsRefused) {
    auto rs = OneRow();
    EXPECT_EQ(RaisedNumber([&] { rs->SetValue("Quantidade", "abc"); }), adErrDataConversion);
}

TEST(RecordsetFields, AppendRefusesANameTwice) {
    auto rs = Recordset::Create();
    rs->Fields().Append("Nome", adVarWChar, 10);
    EXPECT_THROW(rs->Fields().Append("NOME", adVarWChar, 10), vb::Error);
}

// The rows of a store keep their values, status and originals when a field is added to it (a
// shaped read adds its chapter fields to rows already read) and when they are copied.
TEST(RecordsetFields, RowsKeepTheirValuesWhenAFieldIsAddedOrTheyAreCopied) {
    RowStore store;
    store.AppendField({QStringLiteral("Cod"), adVarWChar, 10});
    store.AppendField({QStringLiteral("Qtd"), adDouble, 8});
    for (const char* cod : {"A", "B", "C"}) store.AppendRead({QString::fromUtf8(cod), 1.5});
    store.SetValue(1, 1, 2.5);
    store.AppendField({QStringLiteral("Nota"), adVarWChar, 10});
    store.SetValue(2, 2, QStringLiteral("c"));

    RowStore copy;
    copy.CopyFieldsFrom(store);
    for (int row = 0; row < store.RowCount(); ++row) copy.AddCopy(store, row);
    for (const RowStore* rows : {&store, &copy}) {
        ASSERT_EQ(rows->RowCount(), 3);
        EXPECT_EQ(rows->Value(0, 0).AsString(), "A");
        EXPECT_TRUE(rows->Value(0, 2).IsEmpty());
        EXPECT_EQ(rows->Value(1, 1).AsDouble(), 2.5);
        EXPECT_EQ(rows->RowAt(1).status, RowStatus::Modified);
        EXPECT_EQ(rows->RowAt(1).original[1].AsDouble(), 1.5);
        EXPECT_EQ(rows->Value(2, 0).AsString(), "C");
        EXPECT_EQ(rows->Value(2, 2).AsString(), "c");
        EXPECT_EQ(rows->Values(2).size(), 3u);
    }
}
