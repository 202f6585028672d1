#include <cmath>

#include "ScriptTestSupport.h"

using vb::Variant;

namespace {

constexpr double kJan1st2000 = 36526;  // a Saturday
constexpr double kJan1st2024 = 45292;  // a Monday
constexpr double kLeapDay2024 = 45351;

Variant Hours(double day, double hours) { return Date(day + hours / 24); }

double Serial(const Variant& v) {
    EXPECT_EQ(v.Type(), vb::VarType::Date);
    return v.Type() == vb::VarType::Date ? v.AsDate().serial : NAN;
}

}  // namespace

TEST(BuiltinsDates, PartsOfADate) {
    const Variant evening = Hours(kJan1st2000, 18.5);
    EXPECT_EQ(Call("Year", {evening}), I(2000));
    EXPECT_EQ(Call("Month", {evening}), I(1));
    EXPECT_EQ(Call("Day", {evening}), I(1));
    EXPECT_EQ(Call("Hour", {evening}), I(18));
    EXPECT_EQ(Call("Minute", {evening}), I(30));
    EXPECT_EQ(Call("Second", {evening}), I(0));
    EXPECT_EQ(Call("Year", {Null()}), Null());
    EXPECT_EQ(Call("Hour", {Null()}), Null());
    // Before 1899-12-30 the fraction is still the time of the day.
    EXPECT_EQ(Call("Day", {Date(-1.25)}), I(29));
    EXPECT_EQ(Call("Hour", {Date(-1.25)}), I(6));
    // Times round to the nearest second.
    EXPECT_EQ(Call("Second", {Date(kJan1st2000 + 59.6 / 86400)}), I(0));
    EXPECT_EQ(Call("Minute", {Date(kJan1st2000 + 59.6 / 86400)}), I(1));
    EXPECT_EQ(Call("Day", {Date(kJan1st2000 - 0.1 / 86400)}), I(1));
    EXPECT_EQ(Call("Year", {T("2024-02-29")}), I(2024));
    EXPECT_EQ(RaisedNumber([] { Call("Year", {T("x")}); }), 13);
}

TEST(BuiltinsDates, WeekdayWithFirstDayOfWeek) {
    EXPECT_EQ(Call("Weekday", {Date(kJan1st2000)}), I(7));
    EXPECT_EQ(Call("Weekday", {Date(kJan1st2000), I(2)}), I(6));
    EXPECT_EQ(Call("Weekday", {Date(kJan1st2000), I(7)}), I(1));
    EXPECT_EQ(Call("Weekday", {Date(kJan1st2024)}), I(2));
    EXPECT_EQ(Call("Weekday", {Null()}), Null());
    EXPECT_EQ(RaisedNumber([] { Call("Weekday", {Date(1), I(8)}); }), 5);
}

TEST(BuiltinsDates, DateSerialCarriesMonthsAndDays) {
    const struct {
        int32_t year, month, day;
        double expected;
    } cases[] = {
        {2024, 2, 29, kLeapDay2024}, {2024, 2, 30, 45352}, {2024, 13, 1, 45658}, {2024, 1, 0, 45291},
        {2024, 0, 1, 45261},         {99, 1, 1, 36161},    {5, 1, 1, 38353},     {1899, 12, 29, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Serial(Call("DateSerial", {L(c.year), L(c.month), L(c.day)})), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(RaisedNumber([] { Call("DateSerial", {L(10000), I(1), I(1)}); }), 5);
    EXPECT_EQ(RaisedNumber([] { Call("DateSerial", {Null(), I(1), I(1)}); }), 94);
}

TEST(BuiltinsDates, TimeSerialAndTheValueFunctions) {
    EXPECT_DOUBLE_EQ(Serial(Call("TimeSerial", {I(12), I(30), I(0)})), 0.5 + 30.0 / 1440);
    EXPECT_DOUBLE_EQ(Serial(Call("TimeSerial", {I(25), I(0), I(0)})), 1 + 1.0 / 24);
    // A minute before midnight of the day before: 1899-12-29 23:59.
    const Variant before = Call("TimeSerial", {I(0), I(-1), I(0)});
    EXPECT_EQ(Call("Day", {before}), I(29));
    EXPECT_EQ(Call("Hour", {before}), I(23));
    EXPECT_EQ(Call("Minute", {before}), I(59));
    EXPECT_EQ(Serial(Call("DateValue", {Hours(kLeapDay2024, 13)})), kLeapDay2024);
    EXPECT_DOUBLE_EQ(Serial(Call("TimeValue", {Hours(kLeapDay2024, 13)})), 13.0 / 24);
}

TEST(BuiltinsDates, DateAddByInterval) {
    const struct {
        const char* interval;
        int32_t count;
        Variant date;
        double expected;
    } cases[] = {
        {"m", 1, Date(45322), kLeapDay2024},      // Jan 31 + 1 month: the last day of February
        {"yyyy", 1, Date(kLeapDay2024), 45716},   // Feb 29 + 1 year: Feb 28
        {"q", 1, Date(kJan1st2024), 45292 + 91},  // Apr 1
        {"d", -1, Date(kJan1st2024), 45291},        {"y", 2, Date(kJan1st2024), 45294},
        {"w", 3, Date(kJan1st2024), 45295},         {"ww", 2, Date(kJan1st2024), 45306},
        {"M", -12, Date(kJan1st2024), 45292 - 365},  // interval letters ignore case
        {"h", 36, Date(kJan1st2024), 45293.5},      {"s", 90, Date(kJan1st2000), kJan1st2000 + 90.0 / 86400},
    };
    for (const auto& c : cases) {
        const double result = Serial(Call("DateAdd", {T(c.interval), L(c.count), c.date}));
        EXPECT_NEAR(result, c.expected, 1e-9) << c.interval << " " << c.count;
    }
    const Variant lastMinute = Call("DateAdd", {T("n"), I(-1), Date(kJan1st2000)});
    EXPECT_EQ(Call("Year", {lastMinute}), I(1999));
    EXPECT_EQ(Call("Hour", {lastMinute}), I(23));
    EXPECT_EQ(Call("Minute", {lastMinute}), I(59));
    // A fractional count is rounded, halves to even.
    EXPECT_EQ(Serial(Call("DateAdd", {T("d"), D(1.5), Date(kJan1st2024)})), kJan1st2024 + 2);
    EXPECT_EQ(Serial(Call("DateAdd", {T("d"), D(2.5), Date(kJan1st2024)})), kJan1st2024 + 2);
    EXPECT_EQ(Serial(Call("DateAdd", {T("d"), D(0.4), Date(kJan1st2024)})), kJan1st2024);
    // The time of day is kept when months are added.
    EXPECT_EQ(Call("Hour", {Call("DateAdd", {T("m"), I(1), Hours(kJan1st2024, 7)})}), I(7));
    EXPECT_EQ(RaisedNumber([] { Call("DateAdd", {T("x"), I(1), Date(1)}); }), 5);
    EXPECT_EQ(RaisedNumber([] { Call("DateAdd", {T("yyyy"), I(9000), Date(1)}); }), 5);
    EXPECT_EQ(RaisedNumber([] { Call("DateAdd", {T("d"), Null(), Date(1)}); }), 94);
}

TEST(BuiltinsDates, DateDiffCountsBoundariesCrossed) {
    const struct {
        const char* interval;
        Variant from;
        Variant to;
        int32_t expected;
    } cases[] = {
        {"d", Date(kJan1st2024), Date(45352), 60},
        {"d", Date(45352), Date(kJan1st2024), -60},
        {"d", Hours(kJan1st2024, 23), Hours(kJan1st2024 + 1, 1), 1},
        {"m", Date(45322), Date(45323), 1},
        {"yyyy", Date(45291), Date(kJan1st2024), 1},
        {"q", Date(45291), Date(kJan1st2024), 1},
        {"h", Hours(kJan1st2024, 10 + 59.0 / 60), Hours(kJan1st2024, 11), 1},
        {"n", Hours(kJan1st2024, 1), Hours(kJan1st2024, 2), 60},
        {"s", Date(kJan1st2024), Hours(kJan1st2024, 1), 3600},
        {"w", Date(kJan1st2024), Date(kJan1st2024 + 13), 1},
        {"ww", Date(kJan1st2000), Date(kJan1st2000 + 1), 1},  // Saturday to Sunday
        {"ww", Date(kJan1st2024), Date(kJan1st2024 + 6), 1},  // Monday to Sunday
        {"y", Date(kJan1st2024), Date(kJan1st2024 + 3), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Call("DateDiff", {T(c.interval), c.from, c.to}), L(c.expected)) << c.interval;
    EXPECT_EQ(Call("DateDiff", {T("ww"), Date(kJan1st2024), Date(kJan1st2024 + 6), I(2)}), L(0));
    EXPECT_EQ(Call("DateDiff", {T("d"), Null(), Date(1)}), Null());
}

TEST(BuiltinsDates, DatePartAndWeeksOfTheYear) {
    EXPECT_EQ(Call("DatePart", {T("q"), Date(45413)}), I(2));
    EXPECT_EQ(Call("DatePart", {T("y"), Date(45657)}), I(366));
    EXPECT_EQ(Call("DatePart", {T("w"), Date(kJan1st2000)}), I(7));
    EXPECT_EQ(Call("DatePart", {T("w"), Date(kJan1st2000), I(2)}), I(6));
    EXPECT_EQ(Call("DatePart", {T("h"), Hours(kJan1st2000, 5)}), I(5));
    const struct {
        double day;
        int firstDay, firstWeek, expected;
    } weeks[] = {
        {kJan1st2000, 1, 1, 1},     {kJan1st2000 + 1, 1, 1, 2},  // the first Sunday opens week 2
        {kJan1st2000 + 2, 2, 2, 1},  // 2000-01-03 is in the first week of four days
        {kJan1st2000, 2, 2, 52},     // and January 1st still in the last week of 1999
        {kJan1st2000, 1, 3, 52},    {kJan1st2000 + 1, 1, 3, 1}, {45657, 1, 1, 53},
    };
    for (const auto& w : weeks)
        EXPECT_EQ(Call("DatePart", {T("ww"), Date(w.day), I(static_cast<int16_t>(w.firstDay)),
                                    I(static_cast<int16_t>(w.firstWeek))}),
                  I(static_cast<int16_t>(w.expected)))
            << w.day << " " << w.firstDay << " " << w.firstWeek;
    EXPECT_EQ(Call("DatePart", {T("d"), Null()}), Null());
    EXPECT_EQ(RaisedNumber([] { Call("DatePart", {T("ww"), Date(1), I(1), I(4)}); }), 5);
}

TEST(BuiltinsDates, ClockFunctions) {
    const Variant today = Call("Date");
    EXPECT_EQ(Serial(today), std::floor(Serial(today)));
    const double now = Serial(Call("Now"));
    EXPECT_GE(now, Serial(today));
    EXPECT_LT(now, Serial(today) + 1.0001);
    const double time = Serial(Call("Time"));
    EXPECT_GE(time, 0);
    EXPECT_LT(time, 1);
    EXPECT_EQ(Call("Timer").Type(), vb::VarType::Single);
}

TEST(BuiltinsDates, MonthAndWeekdayNamesInTheLocale) {
    LocaleGuard guard(LocaleGuard::English());
    EXPECT_EQ(Call("MonthName", {I(1)}), T("January"));
    EXPECT_EQ(Call("MonthName", {I(2), Variant(true)}), T("Feb"));
    EXPECT_EQ(Call("WeekdayName", {I(1)}), T("Sunday"));
    EXPECT_EQ(Call("WeekdayName", {I(1), Variant(false), I(2)}), T("Monday"));
    EXPECT_EQ(Call("WeekdayName", {I(7), Variant(true), I(2)}), T("Sun"));
    EXPECT_EQ(RaisedNumber([] { Call("MonthName", {I(13)}); }), 5);
}
