// Dates as VB keeps them: serial days since 1899-12-30, the fraction being the time of day.
#include <QRegularExpression>
#include <cmath>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace vb {
namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
// 100-01-01 and 9999-12-31 23:59:59, the range of VB's dates.
constexpr double kFirstSerial = -657434.0;
constexpr double kLastSerial = 2958465.99999;

const QDate& Epoch() {
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

// A locale's date format with four-digit years, as the desktop's short date shows them.
QString FullYear(QString format) {
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(shortYear, QStringLiteral("yyyy"));
}

// A locale's date format loosened for reading: one-digit days and months, four or two-digit years.
QStringList ReadingFormats(const QString& format) {
    static const QRegularExpression day(QStringLiteral("(?<!d)dd(?!d)"));
    static const QRegularExpression month(QStringLiteral("(?<!M)MM(?!M)"));
    QString loose = format;
    loose.replace(day, QStringLiteral("d")).replace(month, QStringLiteral("M"));
    const QString fullYear = FullYear(loose);
    return fullYear == loose ? QStringList{loose} : QStringList{fullYear, loose};
}

std::optional<QDate> ReadDate(const QString& text) {
    const QLocale& locale = CurrentLocale();
    QStringList formats{QStringLiteral("yyyy-M-d")};
    formats += ReadingFormats(locale.dateFormat(QLocale::ShortFormat));
    formats += ReadingFormats(locale.dateFormat(QLocale::LongFormat));
    for (const QString& format : formats) {
        QDate date = locale.toDate(text, format);
        if (!date.isValid()) continue;
        // Two-digit years: 30 to 99 are the 1900s, 00 to 29 the 2000s.
        if (!format.contains(QLatin1String("yyyy")) && date.year() < 1930) date = date.addYears(100);
        return date;
    }
    return std::nullopt;
}

// Where dates are not written with dots, "2.5" and "1.5.2" are times of day: 2:05 and 1:05:02.
bool DotsAreTimes() { return !CurrentLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1Char('.')); }

std::optional<QTime> ReadTime(const QString& text) {
    for (const char* format : {"h:m:s", "h:m", "h:m:s AP", "h:m AP", "h:m:s.zzz"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid()) return time;
    }
    if (!DotsAreTimes()) return std::nullopt;
    for (const char* format : {"h.m.s", "h.m"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

DateValue Serial(const QDate& date, const QTime& time) {
    const double days = static_cast<double>(Epoch().daysTo(date));
    const double fraction = time.msecsSinceStartOfDay() / kMillisecondsPerDay;
    // Before the epoch the fraction still counts forward within the day: -1.25 is 1899-12-29 06:00.
    return DateValue{days < 0 ? days - fraction : days + fraction};
}

}  // namespace

DateValue ToDateValue(const QDateTime& dateTime) { return Serial(dateTime.date(), dateTime.time()); }

QDateTime ToDateTime(DateValue date) {
    const double days = std::trunc(date.serial);
    qint64 milliseconds = std::llround(std::fabs(date.serial - days) * kMillisecondsPerDay);
    QDate day = Epoch().addDays(static_cast<qint64>(days));
    if (milliseconds >= static_cast<qint64>(kMillisecondsPerDay)) {
        milliseconds -= static_cast<qint64>(kMillisecondsPerDay);
        day = day.addDays(1);
    }
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds)));
}

std::optional<DateValue> ParseDate(QStringView view) {
    const QString text = view.trimmed().toString();
    if (text.isEmpty()) return std::nullopt;
    if (const QDateTime iso = QDateTime::fromString(text, Qt::ISODate); iso.isValid() && text.contains('T'))
        return ToDateValue(iso);
    if (const auto date = ReadDate(text)) return Serial(*date, QTime(0, 0));
    if (const auto time = ReadTime(text)) return Serial(Epoch(), *time);
    // A date followed by a time: try each blank as the place where the time begins.
    for (qsizetype blank = text.indexOf(' '); blank > 0; blank = text.indexOf(' ', blank + 1)) {
        const auto date = ReadDate(text.left(blank).trimmed());
        const auto time = ReadTime(text.mid(blank + 1).trimmed());
        if (date && time) return Serial(*date, *time);
    }
    return std::nullopt;
}

bool IsDate(const Variant& v) {
    if (v.Type() == VarType::Date) return true;
    return v.IsString() && ParseDate(v.AsString()).has_value();
}

DateValue CDate(const Variant& v) {
    switch (v.Type()) {
        case VarType::Date:
            return v.AsDate();
        case VarType::String: {
            const auto date = ParseDate(v.AsString());
            if (!date) Raise(ErrTypeMismatch);
            return *date;
        }
        default: {
            const double serial = CDbl(v);
            if (!(serial >= kFirstSerial && serial <= kLastSerial)) Raise(ErrOverflow);
            return DateValue{serial};
        }
    }
}

QString DateToText(DateValue value) {
    const QDateTime dateTime = ToDateTime(value);
    const QLocale& locale = CurrentLocale();
    const QString dateFormat = FullYear(locale.dateFormat(QLocale::ShortFormat));
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    const bool hasTime = dateTime.time().msecsSinceStartOfDay() != 0;
    const bool hasDate = std::trunc(value.serial) != 0;
    // VB writes a midnight as the date alone and a time on 1899-12-30 as the time alone.
    if (!hasTime) return locale.toString(dateTime.date(), dateFormat);
    if (!hasDate) return locale.toString(dateTime.time(), timeFormat);
    return locale.toString(dateTime.date(), dateFormat) + QLatin1Char(' ') +
           locale.toString(dateTime.time(), timeFormat);
}

}  // namespace vb
