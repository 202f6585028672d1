#include "script/Builtins_calendar.h"

#include <cmath>

namespace vbs::builtins::calendar {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr int64_t kFirstDay = -657434;  // 100-01-01
constexpr int64_t kLastDay = 2958465;   // 9999-12-31
}  // namespace

Moment Split(double serial) {
    Moment m;
    m.day = static_cast<int64_t>(std::trunc(serial));
    const double fraction = std::fabs(serial - static_cast<double>(m.day));
    m.second = static_cast<int32_t>(std::llround(fraction * 86400));
    if (m.second >= 86400) {
        m.second = 0;
        ++m.day;
    }
    return m;
}

double Join(int64_t day, int32_t second) {
    const double fraction = second / 86400.0;
    return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

Moment FromTimeline(int64_t seconds) {
    const int64_t day = FloorDivide(seconds, 86400);
    return {day, static_cast<int32_t>(seconds - day * 86400)};
}

QDate DateOf(int64_t day) { return kEpoch.addDays(day); }
int64_t DayOf(const QDate& date) { return kEpoch.daysTo(date); }
bool InRange(int64_t day) { return day >= kFirstDay && day <= kLastDay; }

int64_t FloorDivide(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int Weekday(int64_t day, int firstDay) {
    const int sunday = DateOf(day).dayOfWeek() % 7 + 1;  // Qt counts from Monday
    return (sunday - firstDay + 7) % 7 + 1;
}

int WeekOfYear(int64_t day, int firstDay, int firstWeek) {
    auto firstWeekStart = [&](int year) {
        const int64_t january1 = DayOf(QDate(year, 1, 1));
        const int offset = Weekday(january1, firstDay) - 1;  // days of that week before January 1
        int64_t start = january1 - offset;
        if ((firstWeek == 2 && offset > 3) || (firstWeek == 3 && offset > 0)) start += 7;
        return start;
    };
    const int year = DateOf(day).year();
    int64_t start = firstWeekStart(year);
    if (day < start) start = firstWeekStart(year - 1);
    return static_cast<int>((day - start) / 7 + 1);
}

}  // namespace vbs::builtins::calendar
