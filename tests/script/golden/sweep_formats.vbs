' Format built-ins over every kind of argument: the VarType and value of each result, or its error.
' uses: support/sweep.vbs

' FormatNumber, FormatCurrency and FormatPercent read their value as a Double and give a String in the
' runner's English forms; FormatDateTime reads a date. Null or a text that is no number is 13.
Sweep "FormatNumber(?)", "8 0.00 | error 13 | 8 -1.00 | 8 200.00 | 8 -300.00 | 8 70,000.00 | 8 1.50 | 8 -2.50 | 8 3.75 | 8 36,527.13 | 8 12.50 | error 13"
Sweep "FormatCurrency(?)", "8 $0.00 | error 13 | 8 -$1.00 | 8 $200.00 | 8 -$300.00 | 8 $70,000.00 | 8 $1.50 | 8 -$2.50 | 8 $3.75 | 8 $36,527.13 | 8 $12.50 | error 13"
Sweep "FormatPercent(?)", "8 0.00% | error 13 | 8 -100.00% | 8 20,000.00% | 8 -30,000.00% | 8 7,000,000.00% | 8 150.00% | 8 -250.00% | 8 375.00% | 8 3,652,712.78% | 8 1,250.00% | error 13"
Sweep "FormatDateTime(?)", "8 12/30/1899 | error 13 | 8 12/29/1899 | 8 7/18/1900 | 8 3/5/1899 | 8 8/25/2091 | 8 12/31/1899 12:00:00 PM | 8 12/28/1899 12:00:00 PM | 8 1/2/1900 6:00:00 PM | 8 1/2/2000 3:04:05 AM | 8 12:05:00 PM | error 13"
Sweep "FormatDateTime(?, 2)", "8 12/30/1899 | error 13 | 8 12/29/1899 | 8 7/18/1900 | 8 3/5/1899 | 8 8/25/2091 | 8 12/31/1899 | 8 12/28/1899 | 8 1/2/1900 | 8 1/2/2000 | 8 12/30/1899 | error 13"

' The options are rounded Longs: Null is 94, a format out of range 5; a tristate is -1, 0 or -2 (the default).
Sweep "Len(FormatNumber(1.25, ?))", "3 1 | error 94 | 3 4 | ? | error 5 | error 5 | 3 4 | error 5 | 3 6 | error 5 | 3 14 | error 13"
Sweep "FormatNumber(-0.5, 1, ?)", "8 -.5 | error 94 | 8 -0.5 | ? | ? | ? | ? | 8 -0.5 | ? | ? | ? | error 13"
Sweep "FormatNumber(-0.5, 1, 0, ?)", "8 -.5 | error 94 | 8 (.5) | ? | ? | ? | ? | 8 -.5 | ? | ? | ? | error 13"
Sweep "FormatDateTime(#1/2/2000 3:04:05 AM#, ?)", "8 1/2/2000 3:04:05 AM | error 94 | error 5 | error 5 | error 5 | error 5 | 8 1/2/2000 | error 5 | 8 03:04 | error 5 | error 5 | error 13"
Check "FormatNumber(1000, 0, 0, 0, 0)", "8 1000"
Check "FormatNumber(1000, 0, 0, 0, Null)", "error 94"
Check "FormatNumber(0.1, 0, 0, Null)", "error 94"
Check "FormatCurrency(1000, 0, 0, Null)", "error 94"
Check "FormatPercent(0.1, 0, 0, Null)", "error 94"
Check "FormatCurrency(-1000, 0, 0, -1)", "8 ($1,000)"
Check "FormatPercent(0.125, 1)", "8 12.5%"
Check "FormatDateTime(0.1, Null)", "error 94"

Dim last
last = FormatNumber("abc")
' expect error: 13
