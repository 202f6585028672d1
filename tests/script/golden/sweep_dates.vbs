' Date built-ins over every kind of argument: the VarType and value of each result, or its error.
' uses: support/sweep.vbs

' Year, Month, Day, Hour, Minute, Second, Weekday and DatePart read their argument as a date and give an
' Integer; Null gives Null, a text that is no date 13.
Sweep "Year(?)", "2 1899 | Null | 2 1899 | 2 1900 | 2 1899 | 2 2091 | 2 1899 | 2 1899 | 2 1900 | 2 2000 | 2 1899 | error 13"
Sweep "Month(?)", "2 12 | Null | 2 12 | 2 7 | 2 3 | 2 8 | 2 12 | 2 12 | 2 1 | 2 1 | 2 12 | error 13"
Sweep "Day(?)", "2 30 | Null | 2 29 | 2 18 | 2 5 | 2 25 | 2 31 | 2 28 | 2 2 | 2 2 | 2 30 | error 13"
Sweep "Hour(?)", "2 0 | Null | 2 0 | 2 0 | 2 0 | 2 0 | 2 12 | 2 12 | 2 18 | 2 3 | 2 12 | error 13"
Sweep "Minute(?)", "2 0 | Null | 2 0 | 2 0 | 2 0 | 2 0 | 2 0 | 2 0 | 2 0 | 2 4 | 2 5 | error 13"
Sweep "Second(?)", "2 0 | Null | 2 0 | 2 0 | 2 0 | 2 0 | 2 0 | 2 0 | 2 0 | 2 5 | 2 0 | error 13"
Sweep "Weekday(?)", "2 7 | Null | 2 6 | 2 4 | 2 1 | 2 7 | 2 1 | 2 5 | 2 3 | 2 1 | 2 7 | error 13"
Sweep "DatePart(""yyyy"", ?)", "2 1899 | Null | 2 1899 | 2 1900 | 2 1899 | 2 2091 | 2 1899 | 2 1899 | 2 1900 | 2 2000 | 2 1899 | error 13"
Check "Hour(2.75)", "2 18"
Check "Minute(2.02083)", "2 30"
Check "Year(2)", "2 1900"
Check "Weekday(Null, vbSunday)", "Null"
Check "Weekday(Null, -1)", "error 5"
Check "Weekday(Null, ""a"")", "error 13"
Check "Weekday(#1/1/2000#, Null)", "error 94"
Check "DatePart(""q"", Null)", "Null"

' DateValue and TimeValue keep the date or the time of the day; DateAdd and DateDiff count whole intervals.
Sweep "DateValue(?)", "7 12/30/1899 | ? | 7 12/29/1899 | 7 7/18/1900 | 7 3/5/1899 | 7 8/25/2091 | 7 12/31/1899 | 7 12/28/1899 | 7 1/2/1900 | 7 1/2/2000 | 7 12/30/1899 | error 13"
Sweep "TimeValue(?)", "7 12/30/1899 | ? | 7 12/30/1899 | 7 12/30/1899 | 7 12/30/1899 | 7 12/30/1899 | 7 12:00:00 PM | 7 12:00:00 PM | 7 6:00:00 PM | 7 3:04:05 AM | 7 12:05:00 PM | error 13"
Sweep "DateAdd(""d"", 1, ?)", "7 12/31/1899 | Null | 7 12/30/1899 | 7 7/19/1900 | 7 3/6/1899 | 7 8/26/2091 | 7 1/1/1900 12:00:00 PM | 7 12/29/1899 12:00:00 PM | 7 1/3/1900 6:00:00 PM | 7 1/3/2000 3:04:05 AM | 7 12/31/1899 12:05:00 PM | error 13"
Sweep "DateAdd(""d"", ?, #1/1/2000#)", "7 1/1/2000 | error 94 | 7 12/31/1999 | 7 7/19/2000 | 7 3/7/1999 | 7 8/27/2191 | 7 1/3/2000 | 7 12/30/1999 | 7 1/5/2000 | 7 1/3/2100 | 7 1/13/2000 | error 13"
Sweep "DateDiff(""d"", ?, #1/1/2000#)", "3 36526 | Null | 3 36527 | 3 36326 | 3 36826 | 3 -33474 | 3 36525 | 3 36528 | 3 36523 | 3 -1 | 3 36526 | error 13"
Sweep "DateDiff(""d"", #1/1/2000#, ?)", "3 -36526 | Null | 3 -36527 | 3 -36326 | 3 -36826 | 3 33474 | 3 -36525 | 3 -36528 | 3 -36523 | 3 1 | 3 -36526 | error 13"
Check "DateAdd(""q"", 1, Null)", "Null"
Check "DateAdd(Null, 1, #1/1/2000#)", "error 94"
Check "DateAdd(""q"", Null, #1/1/2000#)", "error 94"
Check "DateAdd(""k"", 1, #1/1/2000#)", "error 5"
Check "DateDiff(""d"", Null, #1/1/2000#)", "Null"
Check "DateDiff(""yyyy"", #12/31/1999#, #1/1/2000#)", "3 1"

' DateSerial and TimeSerial take rounded Longs that carry over into the next unit; a year outside 100 to 9999 is 5.
Sweep "DateSerial(?, 1, 1)", "7 1/1/2000 | error 94 | error 5 | 7 1/1/0200 | error 5 | error 5 | 7 1/1/2002 | error 5 | 7 1/1/2004 | error 5 | 7 1/1/2012 | error 13"
Sweep "DateSerial(2000, ?, 1)", "7 12/1/1999 | error 94 | 7 11/1/1999 | 7 8/1/2016 | 7 12/1/1974 | 7 4/1/7833 | 7 2/1/2000 | 7 10/1/1999 | 7 4/1/2000 | 7 11/1/5043 | 7 12/1/2000 | error 13"
Sweep "DateSerial(2000, 1, ?)", "7 12/31/1999 | error 94 | 7 12/30/1999 | 7 7/18/2000 | 7 3/6/1999 | 7 8/26/2191 | 7 1/2/2000 | 7 12/29/1999 | 7 1/4/2000 | 7 1/2/2100 | 7 1/12/2000 | error 13"
Sweep "TimeSerial(?, 0, 0)", "7 12/30/1899 | error 94 | 7 12/29/1899 11:00:00 PM | 7 1/7/1900 8:00:00 AM | 7 12/17/1899 12:00:00 PM | 7 12/25/1907 4:00:00 PM | 7 2:00:00 AM | 7 12/29/1899 10:00:00 PM | 7 4:00:00 AM | 7 2/29/1904 11:00:00 PM | 7 12:00:00 PM | error 13"
Sweep "TimeSerial(0, ?, 0)", "7 12/30/1899 | error 94 | 7 12/29/1899 11:59:00 PM | 7 3:20:00 AM | 7 12/29/1899 7:00:00 PM | 7 2/16/1900 2:40:00 PM | 7 12:02:00 AM | 7 12/29/1899 11:58:00 PM | 7 12:04:00 AM | 7 1/24/1900 8:47:00 AM | 7 12:12:00 AM | error 13"
Sweep "TimeSerial(0, 0, ?)", "7 12/30/1899 | error 94 | 7 12/29/1899 11:59:59 PM | 7 12:03:20 AM | 7 12/29/1899 11:55:00 PM | 7 7:26:40 PM | 7 12:00:02 AM | 7 12/29/1899 11:59:58 PM | 7 12:00:04 AM | 7 10:08:47 AM | 7 12:00:12 AM | error 13"
Check "DateSerial(10000, 1, 1)", "error 5"
Check "DateSerial(99, 2, 1)", "7 2/1/1999"
Check "DateSerial(2000, 14, 2)", "7 2/2/2001"
Check "TimeSerial(25, 2, 1)", "7 12/31/1899 1:02:01 AM"
Check "TimeSerial(10, 0, 60)", "7 10:01:00 AM"

' MonthName and WeekdayName take a rounded number in range (else 5); a Null abbreviation is 94, read first.
Sweep "MonthName(?)", "error 5 | error 94 | error 5 | error 5 | error 5 | error 5 | 8 February | error 5 | 8 April | error 5 | 8 December | error 13"
Sweep "WeekdayName(?)", "error 5 | error 94 | error 5 | error 5 | error 5 | error 5 | 8 Monday | error 5 | 8 Wednesday | error 5 | error 5 | error 13"
Sweep "MonthName(1, ?)", "8 January | error 94 | 8 Jan | 8 Jan | 8 Jan | 8 Jan | 8 Jan | 8 Jan | 8 Jan | 8 Jan | 8 Jan | error 13"
Sweep "Weekday(#1/1/2000#, ?)", "2 7 | error 94 | error 5 | error 5 | error 5 | error 5 | 2 6 | error 5 | 2 4 | error 5 | error 5 | error 13"
Check "MonthName(1, Null)", "error 94"
Check "MonthName(""a"", Null)", "error 94"
Check "WeekdayName(1, Null)", "error 94"
Check "WeekdayName(1, True, 2.5)", "8 Mon"
Check "WeekdayName(1, 10)", "8 Sun"
Check "MonthName(12, True)", "8 Dec"

' Date, Time and Now are Dates; Timer is a Single.
Check "VarType(Date)", "2 7"
Check "VarType(Time)", "2 7"
Check "VarType(Now)", "2 7"
Check "VarType(Timer)", "2 4"

' The firstdayofweek and firstweekofyear arguments: 0 the system default, else 1 to 7 and 1 to 3 (else 5);
' the number of DateAdd is a rounded Long.
Sweep "DatePart(""ww"", #1/1/2000#, ?)", "2 1 | error 94 | error 5 | error 5 | error 5 | error 5 | 2 1 | error 5 | 2 1 | error 5 | error 5 | error 13"
Sweep "DateDiff(""ww"", #1/1/2000#, #2/1/2000#, ?)", "3 5 | error 94 | error 5 | error 5 | error 5 | error 5 | 3 5 | error 5 | 3 4 | error 5 | error 5 | error 13"
Sweep "DatePart(""ww"", #12/31/2000#, 1, ?)", "2 54 | error 94 | error 5 | error 5 | error 5 | error 5 | 2 53 | error 5 | error 5 | error 5 | error 5 | error 13"
Sweep "DateAdd(""m"", ?, #1/31/2000#)", "7 1/31/2000 | error 94 | 7 12/31/1999 | 7 9/30/2016 | 7 1/31/1975 | 7 5/31/7833 | 7 3/31/2000 | 7 11/30/1999 | 7 5/31/2000 | 7 12/31/5043 | 7 1/31/2001 | error 13"

Dim last
last = DateSerial(2000, 1, Null)
' expect error: 94
