#include <gtest/gtest.h>

#include "LocaleGuard.h"
#include "runtime/Conversions.h"
#include "support/RaisedError.h"

using namespace vb;

TEST(Dates, SerialsCountDaysFrom18991230) {
    const struct {
        QDateTime dateTime;
        double serial;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2},
        {QDateTime(QDate(2026, 12, 18), QTime(18, 0)), 46374.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ToDateValue(c.dateTime).serial, c.serial) << c.serial;
        EXPECT_EQ(ToDateTime(DateValue{c.serial}), c.dateTime) << c.serial;
    }
}

TEST(Dates, ParsesIsoAndTheLocalesForms) {
    const struct {
        QLocale locale;
        const char* text;
        std::optional<double> serial;
    } cases[] = {
        {LocaleGuard::Portuguese(), "2026-12-18", 46374},
        {LocaleGuard::Portuguese(), "2026-12-18T18:00:00", 46374.75},
        {LocaleGuard::Portuguese(), "18/12/2026", 46374},
        {LocaleGuard::Portuguese(), "5/1/2026 06:00", 46027.25},
        {LocaleGuard::Portuguese(), "18/12/26", 46374},
        {LocaleGuard::Portuguese(), "12:00", 0.5},
        {LocaleGuard::English(), "12/18/2026", 46374},
        {LocaleGuard::English(), "13/18/2026", std::nullopt},
        {LocaleGuard::English(), "tomorrow", std::nullopt},
        {LocaleGuard::English(), "", std::nullopt},
    };
    for (const auto& c : cases) {
        LocaleGuard guard(c.locale);
        const auto date = ParseDate(QString::fromUtf8(c.text));
        EXPECT_EQ(date.has_value(), c.serial.has_value()) << c.text;
        if (date && c.serial) {
            EXPECT_DOUBLE_EQ(date->serial, *c.serial) << c.text;
        }
        EXPECT_EQ(IsDate(Variant(c.text)), c.serial.has_value()) << c.text;
    }
}

TEST(Dates, CStrOfADateUsesTheShortDateAndTime) {
    LocaleGuard guard(LocaleGuard::Portuguese());
    EXPECT_EQ(CStr(Variant(DateValue{46374})), "18/12/2026");
    EXPECT_EQ(CStr(Variant(DateValue{46374.75})), "18/12/2026 18:00:00");
    EXPECT_EQ(CStr(Variant(DateValue{0.5})), "12:00:00");
    LocaleGuard english(LocaleGuard::English());
    EXPECT_EQ(CStr(Variant(DateValue{46374.75})), "12/18/2026 6:00:00 PM");
}

TEST(Dates, CDateOfEachKind) {
    LocaleGuard guard(LocaleGuard::Portuguese());
    EXPECT_EQ(CDate(Variant(46374.5)).serial, 46374.5);
    EXPECT_EQ(CDate(Variant("18/12/2026")).serial, 46374);
    EXPECT_EQ(RaisedNumber([] { CDate(Variant("18.12.2026x")); }), 13);
    EXPECT_FALSE(IsDate(Variant(46374.0)));
    EXPECT_TRUE(IsDate(Variant(DateValue{1})));
}
