' Conversion built-ins over every kind of argument: the VarType and value of each result, or its error.
' uses: support/sweep.vbs

' The C... conversions: the kind they name, or 94 for Null, 13 for a text that is no number, 6 out of range.
Sweep "CBool(?)", "11 False | error 94 | 11 True | 11 True | 11 True | 11 True | 11 True | 11 True | 11 True | 11 True | 11 True | error 13"
Sweep "CByte(?)", "17 0 | error 94 | 17 255 | 17 200 | error 6 | error 6 | 17 2 | error 6 | 17 4 | error 6 | 17 12 | error 13"
Sweep "CInt(?)", "2 0 | error 94 | 2 -1 | 2 200 | 2 -300 | error 6 | 2 2 | 2 -2 | 2 4 | error 6 | 2 12 | error 13"
Sweep "CLng(?)", "3 0 | error 94 | 3 -1 | 3 200 | 3 -300 | 3 70000 | 3 2 | 3 -2 | 3 4 | 3 36527 | 3 12 | error 13"
Sweep "CSng(?)", "4 0 | error 94 | 4 -1 | 4 200 | 4 -300 | 4 70000 | 4 1.5 | 4 -2.5 | 4 3.75 | 4 36527.13 | 4 12.5 | error 13"
Sweep "CDbl(?)", "5 0 | error 94 | 5 -1 | 5 200 | 5 -300 | 5 70000 | 5 1.5 | 5 -2.5 | 5 3.75 | 5 36527.1278356481 | 5 12.5 | error 13"
Sweep "CCur(?)", "6 0 | error 94 | 6 -1 | 6 200 | 6 -300 | 6 70000 | 6 1.5 | 6 -2.5 | 6 3.75 | 6 36527.1278 | 6 12.5 | error 13"
Sweep "CDate(?)", "7 12/30/1899 | error 94 | 7 12/29/1899 | 7 7/18/1900 | 7 3/5/1899 | 7 8/25/2091 | 7 12/31/1899 12:00:00 PM | 7 12/28/1899 12:00:00 PM | 7 1/2/1900 6:00:00 PM | 7 1/2/2000 3:04:05 AM | 7 12:05:00 PM | error 13"
Sweep "CStr(?)", "8  | error 94 | 8 True | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000 3:04:05 AM | 8 12.5 | 8 abc"

' CBool reads True and False, also written #True# and #False#; the numeric conversions read neither.
Check "CBool(""#TRUE#"")", "11 True"
Check "CBool("" #fAlSe# "")", "11 False"
Check "CBool(""true"")", "11 True"
Check "CBool("""")", "error 13"
Check "CBool(""#1#"")", "error 13"
Check "CLng(""#TRUE#"")", "error 13"
Check "CDbl(""FALSE"")", "error 13"

' A whole number in a text that is no date is a date serial; the integer conversions round halves to even,
' 6 out of range.
Check "CByte(False)", "17 0"
Check "CDate(""1"")", "7 12/31/1899"
Check "CDate(""-1"")", "7 12/29/1899"
Check "CDate(""36527"")", "7 1/2/2000"
Check "CDate(""x1"")", "error 13"
' A text of numbers joined by dots is a time of day where dates are not written with dots.
Check "CDate(""2.5"")", "7 2:05:00 AM"
Check "CDate(""0.40"")", "7 12:40:00 AM"
Check "CDate(""1.5.2"")", "7 1:05:02 AM"
Check "CDate(""1/2/2000 2.5"")", "7 1/2/2000 2:05:00 AM"
Check "CDate(""2.60"")", "error 13"
Check "CDate(""24.5"")", "error 13"
Check "CDate(""1.2.3.4"")", "error 13"
Check "CDate(""0."")", "error 13"
Check "CDate("".0"")", "error 13"
Check "IsDate(""2.5"")", "11 True"
Check "CInt(32767.5)", "error 6"
Check "CInt(-32768.5)", "2 -32768"
Check "CCur(""1e3"")", "6 1000"

' Int, Fix, Abs and Round keep a numeric kind or a date; they read Boolean and Empty as Integer and a
' text as Double. Sgn is an Integer.
Sweep "Int(?)", "2 0 | Null | 2 -1 | 17 200 | 2 -300 | 3 70000 | 4 1 | 5 -3 | 6 3 | 7 1/2/2000 | 5 12 | error 13"
Sweep "Fix(?)", "2 0 | Null | 2 -1 | 17 200 | 2 -300 | 3 70000 | 4 1 | 5 -2 | 6 3 | 7 1/2/2000 | 5 12 | error 13"
Sweep "Abs(?)", "2 0 | Null | 2 1 | 17 200 | 2 300 | 3 70000 | 4 1.5 | 5 2.5 | 6 3.75 | 7 1/2/2000 3:04:05 AM | 5 12.5 | error 13"
Sweep "Sgn(?)", "2 0 | error 94 | 2 -1 | 2 1 | 2 -1 | 2 1 | 2 1 | 2 -1 | 2 1 | 2 1 | 2 1 | error 13"
Sweep "Round(?)", "2 0 | Null | 2 -1 | 17 200 | 2 -300 | 3 70000 | 4 2 | 5 -2 | 6 4 | 7 1/2/2000 | 5 12 | error 13"
Sweep "Round(?, 1)", "2 0 | Null | 2 -1 | 17 200 | 2 -300 | 3 70000 | 4 1.5 | 5 -2.5 | 6 3.8 | 7 1/2/2000 2:24:00 AM | 5 12.5 | error 13"
Check "Int(CCur(-0.99))", "6 -1"
Check "Fix(CCur(-0.99))", "6 0"
Check "Abs(-32768)", "3 32768"
Check "Abs(CInt(-5))", "2 5"
Check "Abs(CDate(-1.5))", "7 12/31/1899 12:00:00 PM"
Check "Round(CCur(2.5))", "6 2"
Check "Round(CSng(2.5))", "4 2"
Check "Round(0.5)", "5 0"
Check "Round(CDate(1.451), 1) = CDate(1.5)", "11 True"
Check "Round(CDate(-1.449), 1) = CDate(-1.4)", "11 True"
Check "VarType(Round(#1/2/2000 6:00 PM#))", "2 7"
Check "Round(1.5)", "5 2"

' Hex and Oct: four hexadecimal digits for the 16-bit kinds, eight for the others; Null gives Null.
Sweep "Hex(?)", "8 0 | Null | 8 FFFF | 8 C8 | 8 FED4 | 8 11170 | 8 2 | 8 FFFFFFFE | 8 4 | 8 8EAF | 8 C | error 13"
Sweep "Oct(?)", "8 0 | Null | 8 177777 | 8 310 | 8 177324 | 8 210560 | 8 2 | 8 37777777776 | 8 4 | 8 107257 | 8 14 | error 13"
Check "Hex(-32767)", "8 8001"
Check "Hex(-32768)", "8 FFFF8000"
Check "Oct(-32768)", "8 37777700000"
Check "Hex(2147483647.49)", "8 7FFFFFFF"
Check "Hex(2147483647.5)", "error 6"
Check "Hex(-2147483648.5)", "8 80000000"

' Asc and AscW read the first character of the text form; Chr and ChrW take a rounded code.
Sweep "Asc(?)", "error 5 | error 94 | 2 84 | 2 50 | 2 45 | 2 55 | 2 49 | 2 45 | 2 51 | 2 49 | 2 49 | 2 97"
Sweep "AscW(?)", "error 5 | error 94 | 2 84 | 2 50 | 2 45 | 2 55 | 2 49 | 2 45 | 2 51 | 2 49 | 2 49 | 2 97"
Sweep "AscW(Chr(?))", "2 0 | error 94 | error 5 | 2 200 | error 5 | error 5 | 2 2 | error 5 | 2 4 | error 5 | 2 12 | error 13"
Sweep "AscW(ChrW(?))", "2 0 | error 94 | 2 -1 | 2 200 | 2 -300 | error 5 | 2 2 | 2 -2 | 2 4 | 2 -29009 | 2 12 | error 13"
Check "VarType(Chr(65))", "2 8"
Check "VarType(ChrW(65))", "2 8"
Check "Asc("""")", "error 5"
Check "Chr(256)", "error 5"
Check "ChrW(65536)", "error 5"
Check "ChrW(-32769)", "error 5"

' An error leaves the script at the line of the call.
Dim last
last = CByte(256)
' expect error: 6
