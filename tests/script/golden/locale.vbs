' GetLocale and SetLocale: the conversions and formats follow the locale that the script sets.
' Every case sets its locale first, so that nothing depends on the machine's own.

Dim previous
previous = SetLocale(1033)
Echo GetLocale(), VarType(GetLocale()), VarType(previous), SetLocale("pt-pt"), GetLocale()
' expect: 1033 3 3 1033 2070
Echo SetLocale("PT-BR"), GetLocale(), SetLocale("en-US"), GetLocale()
' expect: 2070 1046 1046 1033

' en-US: a point for decimals, a comma between thousands, month before day.
SetLocale 1033
Echo CStr(1.5), CDbl("1,234.5"), VarType(CDbl("2.5")), IsNumeric("1,234.5"), IsNumeric("1,5")
' expect: 1.5 1234.5 5 True True
Echo FormatNumber(1234.5, 2), FormatNumber(-0.5, 1), FormatCurrency(1234.5), FormatPercent(0.25, 0)
' expect: 1,234.50 -0.5 $1,234.50 25%
Echo FormatDateTime(#2024-03-05#, vbShortDate), Month(CDate("3/5/2024")), VarType(CDate("3/5/2024"))
' expect: 3/5/2024 3 7
Echo FormatDateTime(#2024-03-05#, vbLongDate), MonthName(3), WeekdayName(1)
' expect: Tuesday, March 5, 2024 March Sunday
Echo 1.5 & "", CStr(CCur(2.25)), CStr(#2024-03-05#)
' expect: 1.5 2.25 3/5/2024

' pt-PT: a comma for decimals, day before month.
SetLocale 2070
Echo CStr(1.5), CDbl("1,5"), VarType(CDbl("1,5")), IsNumeric("1,5"), IsNumeric("1.5x")
' expect: 1,5 1,5 5 True False
' The thousands are apart by a no-break space, as is the euro sign.
Dim nbsp
nbsp = ChrW(160)
Echo FormatNumber(1234.5, 2) = "1" & nbsp & "234,50", FormatCurrency(1234.5) = "1" & nbsp & "234,50" & nbsp & "€", FormatNumber(0.5, 1)
' expect: True True 0,5
Echo FormatDateTime(#2024-03-05#, vbShortDate), Month(CDate("05/03/2024")), Day(CDate("05/03/2024"))
' expect: 05/03/2024 3 5
Echo MonthName(3), 2.5 * 2 & "", CStr(CCur(2.25))
' expect: março 5 2,25

' pt-BR: a comma for decimals, a point between thousands, the real.
SetLocale "pt-br"
Echo CStr(0.25), CDbl("1.234,5"), FormatNumber(1234.5, 2), IsNumeric("1.234,5")
' expect: 0,25 1234,5 1.234,50 True
Echo FormatCurrency(1234.5) = "R$" & ChrW(160) & "1.234,50", FormatCurrency(1, 0) = "R$" & ChrW(160) & "1"
' expect: True True
Echo FormatDateTime(#2024-03-05#, vbShortDate), Month(CDate("05/03/2024"))
' expect: 05/03/2024 3

' 0 (and Empty) go back to the program's locale; an unknown locale is error 5.
SetLocale 2070
SetLocale 0
previous = GetLocale()
SetLocale 1046
SetLocale Empty
Echo GetLocale() = previous
' expect: True

On Error Resume Next
SetLocale 1033
SetLocale 12345
Echo Err.Number, GetLocale()
' expect: 5 1033
Err.Clear
SetLocale "xx-yy"
Echo Err.Number, GetLocale()
' expect: 5 1033
Err.Clear
SetLocale Null
Echo Err.Number
' expect: 94
Err.Clear
