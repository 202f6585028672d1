#include <gtest/gtest.h>

#include "ado/Recordset.h"

using namespace ado;

namespace {

QString LongText(int length) {
    QString text;
    for (int i = 0; i < length; ++i) text += QChar(u'a' + i % 26);
    return text;
}

RecordsetRef Texts() {
    auto rs = Recordset::Create();
    rs->Fields().Append("Nome", adVarWChar, 50);
    rs->Fields().Append("TEXTFUNCAO", adLongVarWChar);
    rs->Open();
    rs->AddNew();
    return rs;
}

}  // namespace

TEST(Chunks, ALongTextReadsBackWholeInPieces) {
    auto rs = Texts();
    const QString text = LongText(2500);
    rs->SetValue("TEXTFUNCAO", text);
    Field field = rs->Field("TEXTFUNCAO");
    EXPECT_EQ(field.ActualSize(), 2500);
    QString read;
    std::vector<int> sizes;
    for (vb::Variant piece = field.GetChunk(1000); !piece.IsNull(); piece = field.GetChunk(1000)) {
        sizes.push_back(static_cast<int>(piece.AsString().size()));
        read += piece.AsString();
    }
    EXPECT_EQ(sizes, (std::vector<int>{1000, 1000, 500}));
    EXPECT_EQ(read, text);
}

TEST(Chunks, ReadingStartsAgainWhenTheRowIsPositionedAgain) {
    auto rs = Texts();
    rs->SetValue("TEXTFUNCAO", "abcdef");
    rs->Update();
    EXPECT_EQ(rs->Field("TEXTFUNCAO").GetChunk(4).AsString(), "abcd");
    rs->MoveFirst();
    EXPECT_EQ(rs->Field("TEXTFUNCAO").GetChunk(4).AsString(), "abcd");
    EXPECT_EQ(rs->Field("TEXTFUNCAO").GetChunk(4).AsString(), "ef");
    EXPECT_TRUE(rs->Field("TEXTFUNCAO").GetChunk(4).IsNull());
}

TEST(Chunks, ANullValueHasNoSizeAndNoPieces) {
    auto rs = Texts();
    EXPECT_EQ(rs->Field("TEXTFUNCAO").ActualSize(), 0);
    EXPECT_TRUE(rs->Field("TEXTFUNCAO").GetChunk(10).IsNull());
}

TEST(Chunks, TheFirstAppendReplacesAndLaterOnesAppend) {
    auto rs = Texts();
    rs->SetValue("TEXTFUNCAO", "old text");
    rs->Update();
    rs->MoveFirst();
    const QString text = LongText(2500);
    for (int at = 0; at < text.size(); at += 1000) rs->Field("TEXTFUNCAO").AppendChunk(text.mid(at, 1000));
    rs->Update();
    EXPECT_EQ(rs->Value("TEXTFUNCAO").AsString(), text);
    rs->MoveFirst();
    rs->Field("TEXTFUNCAO").AppendChunk("new");
    EXPECT_EQ(rs->Value("TEXTFUNCAO").AsString(), "new");
}
