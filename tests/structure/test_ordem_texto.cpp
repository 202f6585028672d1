#include <gtest/gtest.h>

#include "runtime/VbError.h"
#include "structure/OrdemTexto.h"

namespace {

struct Case {
    const char* input;
    const char* expected;
};

TEST(OrdemTexto, FormataOrdemCases) {
    const Case cases[] = {
        {"1.16.2.", "00001.00016.00002."},
        {"1.", "00001."},
        {"1.16.2", "00001.00016."},
        {"", ""},
        {"12", ""},
        {".", "00000."},
        {"1..2.", "00001.00000.00002."},
        {" 7 .", "00007."},
        {"a.", "0000a."},
        {"1234567.", "34567."},
        {"00001.00016.00002.", "00001.00016.00002."},
        {"1.2.x", "00001.00002."},
    };
    for (const Case& c : cases) EXPECT_EQ(FormataOrdem(QString(c.input)), QString(c.expected)) << c.input;
}

TEST(OrdemTexto, DesformataOrdemCases) {
    const Case cases[] = {
        {"00001.00016.00002.", "1.16.2."},
        {"00001.", "1."},
        {"00001.00016.00002", "1.16."},
        {"", ""},
        {"00001", ""},
        {".", "0."},
        {"0000a.", "0."},
        {"00 12.", "12."},
        {"3ab.", "3."},
        {"00000.", "0."},
        {"1.16.2.", "1.16.2."},
    };
    for (const Case& c : cases) EXPECT_EQ(DesformataOrdem(QString(c.input)), QString(c.expected)) << c.input;
}

TEST(OrdemTexto, UltimoNumeroDaOrdemCases) {
    const Case cases[] = {
        {"00001.00016.00002.", "2"},
        {"00001.", "1"},
        {"00001.00016.00002", "16"},
        {".", "0"},
        {"0000a.", "0"},
        {"00 12.", "12"},
        {"1.16.2.", "2"},
        {"00000.", "0"},
        {"", nullptr},
        {"00001", nullptr},
    };
    for (const Case& c : cases) {
        if (c.expected) {
            EXPECT_EQ(UltimoNumeroDaOrdem(QString(c.input)), QString(c.expected)) << c.input;
            continue;
        }
        try {
            UltimoNumeroDaOrdem(QString(c.input));
            ADD_FAILURE() << "no error for " << c.input;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::ErrSubscriptOutOfRange) << c.input;
        }
    }
    try {
        UltimoNumeroDaOrdem(vb::Variant::Null());
        ADD_FAILURE() << "no error for Null";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::ErrInvalidUseOfNull);
    }
}

TEST(OrdemTexto, RoundTripOfOrdinals) {
    for (const char* plain : {"1.", "1.16.2.", "99999.1.", "3.1.4.1.5."}) {
        EXPECT_EQ(DesformataOrdem(FormataOrdem(QString(plain))), QString(plain));
    }
}

TEST(OrdemTexto, NullRaisesTheConversionError) {
    for (auto convert : {+[](const vb::Variant& v) { return FormataOrdem(v); },
                         +[](const vb::Variant& v) { return DesformataOrdem(v); }}) {
        try {
            convert(vb::Variant::Null());
            FAIL() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::ErrInvalidUseOfNull);
        }
    }
}

TEST(OrdemTexto, VariantTextAndNumberAreReadAsText) {
    EXPECT_EQ(FormataOrdem(vb::Variant(QString("2.3."))), QString("00002.00003."));
    EXPECT_EQ(DesformataOrdem(vb::Variant(QString("00002.00003."))), QString("2.3."));
    EXPECT_EQ(FormataOrdem(vb::Variant()), QString());
}

}  // namespace
