#include <gtest/gtest.h>

#include <optional>

#include "ado/AdoError.h"
#include "ado/Recordset.h"
#include "ado/ValueCoercion.h"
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

// A write checks the value's kind against the kind its field holds, and converts only values of
// another kind: the result is the same as the copying conversion's, for every type code and kind.
TEST(RecordsetFields, ConversionInPlaceAgreesWithTheCopyingOneForEveryType) {
    const vb::Variant samples[] = {vb::Variant(),
                                   vb::Variant::Null(),
                                   true,
                                   int16_t{-7},
                                   int32_t{70000},
                                   uint8_t{200},
                                   1.5f,
                                   -2.25,
                                   vb::Currency::FromUnits(12345),
                                   vb::DateValue{45000.5},
                                   vb::ErrorValue{448},
                                   QStringLiteral("12"),
                                   QStringLiteral("not a number"),
                                   vb::Variant::Nothing()};
    for (int code = 0; code < 256; ++code) {
        const auto type = static_cast<DataType>(code);
        for (const vb::Variant& sample : samples) {
            SCOPED_TRACE(testing::Message() << "type " << code << ", kind " << int(sample.Kind()));
            std::optional<vb::Variant> copied;
            try {
                copied = CoerceToType(type, sample);
            } catch (const vb::Error&) {
            }
            vb::Variant inPlace = sample;
            if (!copied) {
                EXPECT_THROW(CoerceInPlace(type, inPlace), vb::Error);
                continue;
            }
            CoerceInPlace(type, inPlace);
            EXPECT_EQ(inPlace, *copied);
            EXPECT_EQ(HeldKind(type) == kNoHeldKind, StoredKind(type) == vb::VarType::Empty);
            if (HeldKind(type) != kNoHeldKind && !copied->IsNull()) {
                EXPECT_EQ(copied->Kind(), HeldKind(type));
            }
        }
    }
}

// A field's value read in place is the very value the row holds, Null where the row has none.
TEST(RecordsetFields, AValueReadInPlaceIsTheRowsOwn) {
    auto rs = OneRow();
    rs->SetValue("Codigo", QStringLiteral("A-1"));
    const Field codigo = rs->Field("Codigo");
    const Field quantidade = rs->Field("Quantidade");
    EXPECT_EQ(codigo.ValueRef().AsString().constData(),
              rs->Store()->Value(rs->CurrentRow(), 0).AsString().constData());
    EXPECT_TRUE(quantidade.ValueRef().IsNull());  // never written
    EXPECT_TRUE(rs->Store()->Value(rs->CurrentRow(), 2).IsEmpty());
    rs->AddNew();
    rs->SetValue("Codigo", QStringLiteral("B-2"));
    rs->SetValue("Quantidade", 3.5);
    EXPECT_EQ(codigo.ValueRef().AsString(), "B-2");  // the field follows the current row
    EXPECT_EQ(quantidade.ValueRef().AsDouble(), 3.5);
    rs->MoveFirst();
    EXPECT_EQ(codigo.ValueRef().AsString(), "A-1");
    rs->MoveLast();
    rs->MoveNext();
    EXPECT_EQ(RaisedNumber([&] { codigo.ValueRef(); }), adErrNoCurrentRecord);
}
