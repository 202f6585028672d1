#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "LocaleGuard.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

using namespace vb;

TEST(NumberText, DoublesAsCStrWritesThem) {
    LocaleGuard guard(LocaleGuard::English());
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {100000000000000, "100000000000000"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {-1.5e20, "-1.5E+20"},
        {1.5e-7, "1.5E-07"},
        {0.00001, "0.00001"},
        {0.0000099, "9.9E-06"},
        {1e-100, "1E-100"},
        {123456789.125, "123456789.125"},
        {2.0 / 3 * 1e6, "666666.666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(NumberText, WritesTheLocalesDecimalSeparator) {
    LocaleGuard guard(LocaleGuard::Portuguese());
    EXPECT_EQ(CStr(Variant(12.5)), "12,5");
    EXPECT_EQ(CStr(Variant(1.5e-7)), "1,5E-07");
    EXPECT_EQ(CStr(Variant(Currency::FromUnits(-123450))), "-12,345");
}

TEST(NumberText, CStrOfEachKind) {
    LocaleGuard guard(LocaleGuard::English());
    const struct {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(int16_t(-7)), "-7"},
        {Variant(int32_t(123456)), "123456"},
        {Variant(uint8_t(255)), "255"},
        {Variant(0.1f), "0.1"},
        {Variant(1234567.0f), "1234567"},
        {Variant(12345678.0f), "1.234568E+07"},
        {Variant(Currency::FromUnits(10000)), "1"},
        {Variant(Currency::FromUnits(12345)), "1.2345"},
        {Variant(Currency::FromUnits(-5)), "-0.0005"},
        {Variant(Currency::FromUnits(INT64_MIN)), "-922337203685477.5808"},
        {Variant("x y"), "x y"},
    };
    for (const auto& c : cases) EXPECT_EQ(CStr(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(NumberText, DisplayMask) {
    const struct {
        int64_t units;
        const char* point;
        const char* comma;
    } cases[] = {
        {12345675000, "1234 567.50", "1234 567,50"},
        {123000, " 12.30", " 12,30"},
        {0, " .00", " ,00"},
        {5000, " .50", " ,50"},
        {12340000, "1 234.00", "1 234,00"},
        {1230000, " 123.00", " 123,00"},
        {-123000, "- 12.30", "- 12,30"},
        {-12345675000, "-1234 567.50", "-1234 567,50"},
        {123450, " 12.34", " 12,34"},  // halfway: halves to even
        {123550, " 12.36", " 12,36"},
        {-40, " .00", " ,00"},  // rounds to nothing: no sign
    };
    for (const auto& c : cases) {
        {
            LocaleGuard guard(LocaleGuard::English());
            EXPECT_EQ(FormatMask(Currency::FromUnits(c.units)), QString::fromUtf8(c.point)) << c.units;
        }
        LocaleGuard guard(LocaleGuard::Portuguese());
        EXPECT_EQ(FormatMask(Currency::FromUnits(c.units)), QString::fromUtf8(c.comma)) << c.units;
    }
}

TEST(NumberText, TheMarginFieldsMaskWritesNoBlank) {
    const struct {
        int64_t units;
        const char* point;
        const char* comma;
    } cases[] = {
        {250000, "25.00", "25,00"}, {12345675000, "1234567.50", "1234567,50"},
        {0, ".00", ",00"},          {-50000, "-5.00", "-5,00"},
        {123450, "12.34", "12,34"},
    };
    for (const auto& c : cases) {
        {
            LocaleGuard guard(LocaleGuard::English());
            EXPECT_EQ(FormatMask(Currency::FromUnits(c.units), "###.00"), QString::fromUtf8(c.point))
                << c.units;
        }
        LocaleGuard guard(LocaleGuard::Portuguese());
        EXPECT_EQ(FormatMask(Currency::FromUnits(c.units), "###.00"), QString::fromUtf8(c.comma)) << c.units;
    }
    EXPECT_EQ(FormatMask(Currency::FromUnits(123000), "### ###.00"), FormatMask(Currency::FromUnits(123000)));
    EXPECT_THROW(FormatMask(Currency(), "#,##0.00"), vb::Error);
}

// A line being built gets the same texts as the conversions give on their own, after what it has.
TEST(NumberText, TextsAddedToALineAreTheConversionsTexts) {
    const double doubles[] = {0,
                              -0.0,
                              1.5,
                              -2.25,
                              1e20,
                              -1.5e-7,
                              123456789012345678.0,
                              0.1 + 0.2,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    const int64_t units[] = {0, 5, -15000, 12345675000, std::numeric_limits<int64_t>::min()};
    const vb::Variant variants[] = {vb::Variant(2.5),        vb::Variant(Currency::FromUnits(-25)),
                                    vb::Variant(int32_t{7}), vb::Variant(QStringLiteral("abc")),
                                    vb::Variant(true),       vb::Variant()};
    for (const QLocale& locale : {LocaleGuard::English(), LocaleGuard::Portuguese()}) {
        LocaleGuard guard(locale);
        const QString inicio = QStringLiteral("P1 ");
        for (double d : doubles) {
            QString linha = inicio;
            vb::AppendNumberText(linha, d);
            EXPECT_EQ(linha, inicio + vb::NumberToText(d)) << d;
        }
        for (int64_t u : units) {
            QString linha = inicio, mascara = inicio;
            vb::AppendNumberText(linha, Currency::FromUnits(u));
            EXPECT_EQ(linha, inicio + vb::NumberToText(Currency::FromUnits(u))) << u;
            vb::AppendFormatMask(mascara, Currency::FromUnits(u / 10));
            EXPECT_EQ(mascara, inicio + FormatMask(Currency::FromUnits(u / 10))) << u;
        }
        for (const vb::Variant& v : variants) {
            QString linha = inicio;
            vb::AppendCStr(linha, v);
            EXPECT_EQ(linha, inicio + vb::CStr(v));
        }
    }
}

// A number written in place gives the conversion's text with the locale's separator, and stays
// within the room announced for it.
TEST(NumberText, NumbersWrittenInPlaceAreTheConversionsTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;  // with a point for the separator
    } doubles[] = {
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {-999999999999999.0, "-999999999999999"},
        {1e15, "1E+15"},
        {-1.5e-7, "-1.5E-07"},
        {0.00001, "0.00001"},
        {-0.0000099, "-9.9E-06"},
        {1e-100, "1E-100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {-inf, "-inf"},
    };
    const struct {
        int64_t units;
        const char* text;
    } amounts[] = {
        {0, "0"},
        {5, "0.0005"},
        {-15000, "-1.5"},
        {12345675000, "1234567.5"},
        {std::numeric_limits<int64_t>::min(), "-922337203685477.5808"},
        {std::numeric_limits<int64_t>::max(), "922337203685477.5807"},
    };
    for (const QLocale& locale :
         {LocaleGuard::English(), LocaleGuard::Portuguese(), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        LocaleGuard guard(locale);
        const QString point = locale.decimalPoint();
        const qsizetype room = NumberTextRoom();
        auto written = [room](auto value) {
            std::vector<char16_t> buffer(static_cast<size_t>(room) + 1, u'#');
            const char16_t* end = WriteNumberText(buffer.data(), value);
            EXPECT_LE(end - buffer.data(), room);
            EXPECT_EQ(buffer.back(), u'#');
            return QString(reinterpret_cast<const QChar*>(buffer.data()), end - buffer.data());
        };
        auto expected = [&point](const char* text) { return QString::fromUtf8(text).replace(u'.', point); };
        for (const auto& c : doubles) {
            EXPECT_EQ(written(c.value), expected(c.text)) << c.text;
            EXPECT_EQ(written(c.value), NumberToText(c.value)) << c.text;
        }
        for (const auto& c : amounts) {
            EXPECT_EQ(written(Currency::FromUnits(c.units)), expected(c.text)) << c.text;
            EXPECT_EQ(written(Currency::FromUnits(c.units)), NumberToText(Currency::FromUnits(c.units)))
                << c.text;
        }
        EXPECT_EQ(written(std::numeric_limits<double>::quiet_NaN()),
                  NumberToText(std::numeric_limits<double>::quiet_NaN()));
    }
}
