#pragma once
// A date serial split into its calendar day and its second of the day, and put back together.
// VB's encoding: the whole part counts days from 1899-12-30; the fraction is the time of day, also
// for days before that one (-1.25 is 1899-12-29 06:00).
#include <QDate>
#include <cstdint>

namespace vbs::builtins::calendar {

struct Moment {
    int64_t day = 0;                                           // days since 1899-12-30
    int32_t second = 0;                                        // 0 .. 86399
    int64_t Timeline() const { return day * 86400 + second; }  // seconds since 1899-12-30 00:00
};

Moment Split(double serial);  // to the nearest second
double Join(int64_t day, int32_t second);
Moment FromTimeline(int64_t seconds);

QDate DateOf(int64_t day);
int64_t DayOf(const QDate& date);
bool InRange(int64_t day);  // from year 100 to year 9999

int64_t FloorDivide(int64_t a, int64_t b);

// The weekday 1..7 counted from firstDay (1 Sunday .. 7 Saturday).
int Weekday(int64_t day, int firstDay);
// The week of the year 1..53 with firstDay and the rule for the first week (1 the week of January 1,
// 2 the first week with four days, 3 the first full week); days before week 1 belong to the last
// week of the year before.
int WeekOfYear(int64_t day, int firstDay, int firstWeek);

}  // namespace vbs::builtins::calendar
