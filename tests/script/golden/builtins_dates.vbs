' Date built-ins: parts, serials that carry over, adding and differences by interval, weeks.

Dim d
d = DateSerial(2000, 1, 1) + TimeSerial(18, 30, 15)
Echo Year(d), Month(d), Day(d), Hour(d), Minute(d), Second(d), Weekday(d), TypeName(Year(d))
' expect: 2000 1 1 18 30 15 7 Integer
Echo Weekday(d, vbMonday), Weekday(d, vbSaturday), DatePart("w", d, vbMonday)
' expect: 6 1 6
ok CDbl(DateSerial(2000, 1, 1)) = 36526, "the serial of 2000-01-01"
ok TypeName(DateSerial(2000, 1, 1)) = "Date", "DateSerial gives a Date"

' Months and days outside their range carry over; two-digit years.
ok DateSerial(2024, 2, 30) = DateSerial(2024, 3, 1), "February 30th"
ok DateSerial(2024, 13, 1) = DateSerial(2025, 1, 1), "month 13"
ok DateSerial(2024, 1, 0) = DateSerial(2023, 12, 31), "day 0"
ok DateSerial(2024, 0, 1) = DateSerial(2023, 12, 1), "month 0"
Echo Year(DateSerial(99, 1, 1)), Year(DateSerial(5, 1, 1))
' expect: 1999 2005
Echo Hour(TimeSerial(25, 0, 0)), Day(TimeSerial(25, 0, 0)), Hour(TimeSerial(0, -1, 0)), Minute(TimeSerial(0, -1, 0))
' expect: 1 31 23 59

' DateAdd keeps the day where the month allows it.
Echo Day(DateAdd("m", 1, DateSerial(2024, 1, 31))), Day(DateAdd("yyyy", 1, DateSerial(2024, 2, 29)))
' expect: 29 28
ok DateAdd("q", 1, DateSerial(2024, 1, 1)) = DateSerial(2024, 4, 1), "a quarter"
ok DateAdd("d", -1, DateSerial(2024, 1, 1)) = DateSerial(2023, 12, 31), "a day back"
ok DateAdd("ww", 2, DateSerial(2024, 1, 1)) = DateSerial(2024, 1, 15), "two weeks"
ok DateAdd("h", 36, DateSerial(2024, 1, 1)) = DateSerial(2024, 1, 2) + TimeSerial(12, 0, 0), "36 hours"
Echo Year(DateAdd("n", -1, DateSerial(2000, 1, 1))), Hour(DateAdd("n", -1, DateSerial(2000, 1, 1)))
' expect: 1999 23

' DateDiff counts the boundaries crossed.
Echo DateDiff("d", DateSerial(2024, 1, 1), DateSerial(2024, 3, 1)), DateDiff("d", DateSerial(2024, 3, 1), DateSerial(2024, 1, 1))
' expect: 60 -60
Echo DateDiff("m", DateSerial(2024, 1, 31), DateSerial(2024, 2, 1)), DateDiff("yyyy", DateSerial(2023, 12, 31), DateSerial(2024, 1, 1))
' expect: 1 1
Echo DateDiff("h", TimeSerial(10, 59, 0), TimeSerial(11, 0, 0)), DateDiff("n", TimeSerial(1, 0, 0), TimeSerial(2, 0, 0)), DateDiff("s", 0, TimeSerial(1, 0, 0))
' expect: 1 60 3600
Echo DateDiff("ww", DateSerial(2000, 1, 1), DateSerial(2000, 1, 2)), DateDiff("w", DateSerial(2024, 1, 1), DateSerial(2024, 1, 14)), TypeName(DateDiff("d", 0, 1))
' expect: 1 1 Long

' DatePart and the week of the year under the three first-week rules.
Echo DatePart("q", DateSerial(2024, 5, 1)), DatePart("y", DateSerial(2024, 12, 31)), DatePart("yyyy", d), DatePart("h", d)
' expect: 2 366 2000 18
Echo DatePart("ww", DateSerial(2000, 1, 1)), DatePart("ww", DateSerial(2000, 1, 2)), DatePart("ww", DateSerial(2000, 1, 3), vbMonday, vbFirstFourDays)
' expect: 1 2 1
Echo DatePart("ww", DateSerial(2000, 1, 1), vbMonday, vbFirstFourDays), DatePart("ww", DateSerial(2000, 1, 1), vbSunday, vbFirstFullWeek)
' expect: 52 52

ok Int(Date) = Date, "Date has no time"
ok Now >= Date And Now < Date + 1.0001, "Now is today"
ok Time >= 0 And Time < 1, "Time has no date"
ok IsNull(Year(Null)) And IsNull(DatePart("d", Null)) And IsNull(DateDiff("d", Null, Date)), "Null passes through"
ok DateValue(d) = DateSerial(2000, 1, 1), "DateValue"
ok TimeValue(d) = TimeSerial(18, 30, 15), "TimeValue"

On Error Resume Next
Dim x
x = DateAdd("x", 1, Date)
Echo Err.Number
' expect: 5
Err.Clear
x = DateSerial(10000, 1, 1)
Echo Err.Number
' expect: 5
Err.Clear
x = Year("no date")
Echo Err.Number
' expect: 13
