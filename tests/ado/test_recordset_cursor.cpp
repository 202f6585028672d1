#include <gtest/gtest.h>

#include "ado/AdoError.h"
#include "ado/Recordset.h"
#include "support/RaisedError.h"

using namespace ado;

namespace {

// An open in-memory recordset with the rows given: Id (integer) and Nome (text).
RecordsetRef People(std::initializer_list<std::pair<int, const char*>> rows) {
    auto rs = Recordset::Create();
    rs->Fields().Append("Id", adInteger);
    rs->Fields().Append("Nome", adVarWChar, 50);
    rs->Open();
    for (const auto& [id, name] : rows) {
        rs->AddNew();
        rs->SetValue("Id", int32_t{id});
        rs->SetValue("Nome", name);
        rs->Update();
    }
    if (rs->RecordCount() > 0) rs->MoveFirst();
    return rs;
}

}  // namespace

TEST(RecordsetCursor, EmptyRecordsetIsAtBothEnds) {
    auto rs = People({});
    EXPECT_TRUE(rs->Bof());
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(RaisedNumber([&] { rs->MoveFirst(); }), adErrNoCurrentRecord);
    EXPECT_EQ(RaisedNumber([&] { rs->MoveNext(); }), adErrNoCurrentRecord);
    EXPECT_EQ(RaisedNumber([&] { rs->Value("Id"); }), adErrNoCurrentRecord);
}

TEST(RecordsetCursor, WalksForwardAndBackThroughTheEnds) {
    auto rs = People({{1, "a"}, {2, "b"}, {3, "c"}});
    EXPECT_EQ(rs->RecordCount(), 3);
    EXPECT_FALSE(rs->Bof());
    std::vector<int> seen;
    for (; !rs->Eof(); rs->MoveNext()) seen.push_back(rs->Value("Id").AsLong());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RaisedNumber([&] { rs->MoveNext(); }), adErrNoCurrentRecord);
    rs->MovePrevious();
    EXPECT_EQ(rs->Value("Id").AsLong(), 3);
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->Bof());
    EXPECT_FALSE(rs->Eof());
    EXPECT_EQ(RaisedNumber([&] { rs->MovePrevious(); }), adErrNoCurrentRecord);
    rs->MoveLast();
    EXPECT_EQ(rs->Value("Nome").AsString(), "c");
    EXPECT_EQ(rs->AbsolutePosition(), 3);
}

TEST(RecordsetCursor, AddNewMakesTheNewRowCurrentAndCountsAtOnce) {
    auto rs = People({{1, "a"}});
    rs->AddNew();
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_TRUE(rs->Value("Id").IsNull());
    rs->SetValue("Id", int32_t{7});
    rs->Update();
    rs->MoveLast();
    EXPECT_EQ(rs->Value("Id").AsLong(), 7);
    EXPECT_EQ(rs->Store()->RowAt(rs->CurrentRow()).status, RowStatus::Added);
}

TEST(RecordsetCursor, ChangedRowsRememberTheirOriginalValues) {
    auto rs = Recordset::OnStore(People({{1, "a"}, {2, "b"}})->Store());
    for (int row = 0; row < 2; ++row) rs->Store()->AcceptChanges(row);
    rs->MoveNext();
    rs->SetValue("Nome", "z");
    rs->Update();
    EXPECT_EQ(rs->Store()->RowAt(0).status, RowStatus::Unchanged);
    EXPECT_EQ(rs->Store()->RowAt(1).status, RowStatus::Modified);
    EXPECT_EQ(rs->Field("Nome").OriginalValue().AsString(), "b");
    EXPECT_EQ(rs->Value("Nome").AsString(), "z");
}

TEST(RecordsetCursor, CloseReleasesRowsAndOperationsNeedAnOpenRecordset) {
    auto rs = People({{1, "a"}});
    rs->Close();
    EXPECT_EQ(rs->State(), adStateClosed);
    EXPECT_EQ(RaisedNumber([&] { rs->RecordCount(); }), adErrObjectClosed);
    EXPECT_EQ(rs->Fields().Count(), 2);
    rs->Open();
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(RaisedNumber([&] { rs->Open(); }), adErrObjectOpen);
    EXPECT_EQ(RaisedNumber([&] { rs->Fields().Append("x", adInteger); }), adErrObjectOpen);
}

TEST(RecordsetCursor, CloneSharesRowsButKeepsItsOwnPosition) {
    auto rs = People({{1, "a"}, {2, "b"}});
    auto clone = rs->Clone();
    rs->MoveLast();
    EXPECT_EQ(clone->Value("Id").AsLong(), 1);
    clone->AddNew();
    clone->SetValue("Id", int32_t{3});
    clone->Update();
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->MoveLast();
    EXPECT_EQ(rs->Value("Id").AsLong(), 3);
    rs->MoveFirst();
    rs->SetValue("Nome", "changed");
    EXPECT_EQ(clone->Clone()->Value("Nome").AsString(), "changed");
}

TEST(RecordsetCursor, BookmarkReturnsToARow) {
    auto rs = People({{1, "a"}, {2, "b"}, {3, "c"}});
    rs->MoveNext();
    const int mark = rs->Bookmark();
    rs->MoveLast();
    rs->Bookmark(mark);
    EXPECT_EQ(rs->Value("Id").AsLong(), 2);
    EXPECT_EQ(RaisedNumber([&] { rs->Bookmark(99); }), adErrInvalidArgument);
}

TEST(RecordsetCursor, AClosedRecordsetKeepsItsFieldsForANewOpen) {
    auto rs = People({{1, "a"}, {2, "b"}});
    const auto clone = rs->Clone();
    rs->Close();
    EXPECT_EQ(clone->RecordCount(), 2);  // the clone keeps the rows
    rs->Fields().Append("Extra", adVarWChar, 10);
    EXPECT_EQ(RaisedNumber([&] { rs->Fields().Append("NOME", adInteger); }), adErrObjectInCollection);
    rs->Open();
    EXPECT_EQ(rs->Fields().Count(), 3);
    rs->AddNew();
    rs->SetValue("nome", "c");
    rs->SetValue("EXTRA", "e");
    rs->Update();
    EXPECT_EQ(rs->Value("Nome").AsString(), "c");
    EXPECT_EQ(rs->Field("Id").Type(), adInteger);
    EXPECT_EQ(clone->Fields().Count(), 2);
    EXPECT_EQ(clone->Value("Nome").AsString(), "a");
}

TEST(RecordsetCursor, AddNewWithValuesAddsTheWholeRowAtOnce) {
    auto rs = People({{1, "a"}});
    rs->Filter("Id = 1");
    const int fields[] = {1, 0};
    vb::Variant values[] = {int32_t{42}, QStringLiteral("7")};
    rs->AddNew(fields, values);
    EXPECT_EQ(rs->RecordCount(), 2);  // presented under the filter, like a row of AddNew
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    EXPECT_EQ(rs->Value("Id").Type(), vb::VarType::Long);  // each value takes its field's type
    EXPECT_EQ(rs->Value("Id").AsLong(), 7);
    EXPECT_EQ(rs->Value("Nome").AsString(), "42");
    EXPECT_EQ(rs->Store()->RowAt(rs->CurrentRow()).status, RowStatus::Added);
    EXPECT_TRUE(rs->Field("Nome").OriginalValue().IsNull());

    const int onlyName[] = {1};
    vb::Variant name[] = {QStringLiteral("b")};
    rs->AddNew(onlyName, name);
    EXPECT_TRUE(rs->Value("Id").IsNull());  // a field not given is unwritten
    EXPECT_TRUE(rs->Store()->Value(rs->CurrentRow(), 0).IsEmpty());
}

// Closing gives the recordset a fresh store with the same fields: their types still rule AddNew.
TEST(RecordsetCursor, AddNewWithValuesAfterCloseAndOpenConvertsToTheFieldsTypes) {
    auto rs = People({{1, "a"}});
    rs->Close();
    rs->Open();
    const int fields[] = {0, 1};
    vb::Variant values[] = {QStringLiteral("7"), int32_t{42}};
    rs->AddNew(fields, values);
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("Id").Type(), vb::VarType::Long);
    EXPECT_EQ(rs->Value("Id").AsLong(), 7);
    EXPECT_EQ(rs->Value("Nome").AsString(), "42");
    const int outside[] = {2};
    vb::Variant one[] = {int32_t{1}};
    EXPECT_EQ(RaisedNumber([&] { rs->AddNew(outside, one); }), adErrItemNotFound);
}

TEST(RecordsetCursor, AddNewWithValuesRefusesBadListsAndAddsNothing) {
    auto rs = People({{1, "a"}});
    const int both[] = {0, 1};
    const int outside[] = {0, 2};
    const int negative[] = {-1, 1};
    const int one[] = {0};
    struct Case {
        std::span<const int> fields;
        vb::Variant values[2];
        int error;
    } cases[] = {
        {one, {int32_t{2}, QStringLiteral("b")}, adErrInvalidArgument},
        {outside, {int32_t{2}, QStringLiteral("b")}, adErrItemNotFound},
        {negative, {int32_t{2}, QStringLiteral("b")}, adErrItemNotFound},
        {both, {QStringLiteral("not a number"), QStringLiteral("b")}, adErrDataConversion},
    };
    for (Case& c : cases) {
        EXPECT_EQ(RaisedNumber([&] { rs->AddNew(c.fields, c.values); }), c.error);
        EXPECT_EQ(rs->RecordCount(), 1);
    }
    EXPECT_EQ(rs->Value("Nome").AsString(), "a");
}

// A row refused half-way (a value already in place when a later one fails) leaves no cell behind:
// the rows after it keep their own values.
TEST(RecordsetCursor, AddNewWithValuesAfterARefusedRowFillsItsOwnRow) {
    auto rs = People({{1, "a"}});
    const int nameThenOutside[] = {1, 2};
    const int nameThenId[] = {1, 0};
    vb::Variant outside[] = {QStringLiteral("lost"), int32_t{3}};
    vb::Variant notANumber[] = {QStringLiteral("lost"), QStringLiteral("x")};
    EXPECT_EQ(RaisedNumber([&] { rs->AddNew(nameThenOutside, outside); }), adErrItemNotFound);
    EXPECT_EQ(RaisedNumber([&] { rs->AddNew(nameThenId, notANumber); }), adErrDataConversion);
    vb::Variant good[] = {QStringLiteral("b"), int32_t{2}};
    rs->AddNew(nameThenId, good);
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Store()->Values(1).size(), 2u);
    EXPECT_EQ(rs->Value("Id").AsLong(), 2);
    EXPECT_EQ(rs->Value("Nome").AsString(), "b");
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("Id").AsLong(), 1);
    EXPECT_EQ(rs->Value("Nome").AsString(), "a");
}

TEST(RecordsetCursor, AddNewWithAWholeRowTakesTheFieldsTypesAndLeavesEmptyUnwritten) {
    auto rs = People({{1, "a"}});
    EXPECT_EQ(rs->FirstRowEqual(1, "42"), -1);  // builds the look-up of Nome
    rs->Filter("Id = 1");
    vb::Variant row[] = {QStringLiteral("7"), int32_t{42}};
    rs->AddNew(row);
    EXPECT_EQ(rs->RecordCount(), 2);  // presented under the filter, like a row of AddNew
    EXPECT_EQ(rs->Value("Id").Type(), vb::VarType::Long);
    EXPECT_EQ(rs->Value("Id").AsLong(), 7);
    EXPECT_EQ(rs->Value("Nome").AsString(), "42");
    EXPECT_EQ(rs->Store()->RowAt(rs->CurrentRow()).status, RowStatus::Added);
    EXPECT_EQ(rs->FirstRowEqual(1, "42"), 1);

    vb::Variant onlyName[] = {vb::Variant(), QStringLiteral("b")};
    rs->AddNew(onlyName);
    EXPECT_TRUE(rs->Store()->Value(rs->CurrentRow(), 0).IsEmpty());  // unwritten, not Null
    EXPECT_TRUE(rs->Value("Id").IsNull());
    vb::Variant nullId[] = {vb::Variant::Null(), QStringLiteral("c")};
    rs->AddNew(nullId);
    EXPECT_TRUE(rs->Store()->Value(rs->CurrentRow(), 0).IsNull());
    EXPECT_EQ(rs->Store()->Values(2).size(), 2u);
}

TEST(RecordsetCursor, AddNewWithAWholeRowRefusesABadRowAndAddsNothing) {
    auto rs = People({{1, "a"}});
    vb::Variant tooShort[] = {int32_t{2}};
    vb::Variant tooLong[] = {int32_t{2}, QStringLiteral("b"), QStringLiteral("c")};
    vb::Variant notANumber[] = {QStringLiteral("x"), QStringLiteral("b")};
    vb::Variant nameThenBadId[] = {QStringLiteral("y"), QStringLiteral("lost")};
    EXPECT_EQ(RaisedNumber([&] { rs->AddNew(tooShort); }), adErrInvalidArgument);
    EXPECT_EQ(RaisedNumber([&] { rs->AddNew(tooLong); }), adErrInvalidArgument);
    EXPECT_EQ(RaisedNumber([&] { rs->AddNew(notANumber); }), adErrDataConversion);
    EXPECT_EQ(RaisedNumber([&] { rs->AddNew(nameThenBadId); }), adErrDataConversion);
    EXPECT_EQ(rs->RecordCount(), 1);
    vb::Variant good[] = {int32_t{2}, QStringLiteral("b")};
    rs->AddNew(good);
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Value("Nome").AsString(), "b");
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("Id").AsLong(), 1);
    EXPECT_EQ(rs->Value("Nome").AsString(), "a");
}

TEST(RecordsetCursor, AddNewWithValuesKeepsTheLookupsOfTheRowsUpToDate) {
    auto rs = People({{1, "a"}});
    EXPECT_EQ(rs->FirstRowEqual(1, "b"), -1);  // builds the look-up of Nome
    const int fields[] = {0, 1};
    vb::Variant values[] = {int32_t{2}, QStringLiteral("b")};
    rs->AddNew(fields, values);
    EXPECT_EQ(rs->FirstRowEqual(1, "b"), 1);
    rs->Filter("Id = 2");
    EXPECT_EQ(rs->RecordCount(), 1);
}
