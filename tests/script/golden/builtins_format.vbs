' FormatNumber and FormatPercent with the locale's separators.

Dim dec, grp
dec = Mid(CStr(0.5), 2, 1)
grp = Mid(FormatNumber(1000, 0), 2, 1)
ok Len(FormatNumber(1000, 0)) = 5, "a thousand is grouped"
ok FormatNumber(1234567.891) = "1" & grp & "234" & grp & "567" & dec & "89", "two decimals by default"
ok FormatNumber(1234.5, 1, -2, -2, 0) = "1234" & dec & "5", "group digits off"
ok FormatNumber(0.5, 2, 0) = dec & "50", "no leading digit"
ok FormatNumber(0.5, 2, -1) = "0" & dec & "50", "leading digit"
ok FormatNumber(-1234.5, 1, -1, -1, 0) = "(1234" & dec & "5)", "parentheses for negatives"
ok FormatNumber(-2.5, 0) = "-3", "halves away from zero"
ok FormatNumber(2.675, 2, -1, 0, 0) = "2" & dec & "68", "rounds the 15-digit text"
ok FormatNumber(999.995, 2, -1, 0, 0) = "1000" & dec & "00", "carry into a new digit"
ok FormatNumber(-0.001, 2) = "0" & dec & "00", "a negative that rounds to zero has no sign"
ok FormatNumber("12" & dec & "5", 3, -1, 0, 0) = "12" & dec & "500", "a numeric text"
ok FormatPercent(0.256, 1) = "25" & dec & "6%", "FormatPercent"
Echo FormatNumber(7, 0), TypeName(FormatNumber(7))
' expect: 7 String

On Error Resume Next
Dim x
x = FormatNumber("abc")
Echo Err.Number
' expect: 13
Err.Clear
x = FormatNumber(1, -3)
Echo Err.Number
' expect: 5
