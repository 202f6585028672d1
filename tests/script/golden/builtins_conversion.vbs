' Conversion built-ins: the kinds they return, character codes, Hex and Oct, rounding and errors.

Echo TypeName(CBool(1)), TypeName(CByte(1)), TypeName(CCur(1)), TypeName(CDbl(1)), TypeName(CInt(1)), TypeName(CLng(1)), TypeName(CSng(1)), TypeName(CStr(1))
' expect: Boolean Byte Currency Double Integer Long Single String
Echo TypeName(CDate("2024-02-29")), Year(CDate("2024-02-29"))
' expect: Date 2024
Echo CInt(2.5), CInt(3.5), CInt(-2.5), CLng(1.5), CByte(254.5)
' expect: 2 4 -2 2 254
Echo CBool(0), CBool(-1), CBool("True"), CBool("false"), CStr(True)
' expect: False True True False True
ok CCur(1.23456) = CCur(1.2346), "CCur keeps four decimals"
ok CDbl("1" & Mid(CStr(1.5), 2, 1) & "25") = 1.25, "CDbl reads the locale's decimal separator"

Echo Asc("A"), Asc("abc"), AscW("A"), Chr(65), Chr(97) & Chr(98), ChrW(66)
' expect: 65 97 65 A ab B
Echo Asc(ChrW(&H20AC)), AscW(ChrW(&H20AC)), AscW(Chr(128)), TypeName(Asc("A"))
' expect: 128 8364 8364 Integer
ok Chr(0) = vbNullChar, "Chr(0) is the null character"

Echo Hex(255), Hex(-1), Hex(-32769), Hex(10.5), Hex(11.5), Hex(0), Oct(8), Oct(-1)
' expect: FF FFFF FFFF7FFF A C 0 10 177777
ok IsNull(Hex(Null)), "Hex(Null) is Null"

On Error Resume Next
Dim x
x = CInt(32768)
Echo Err.Number
' expect: 6
Err.Clear
x = CByte(-1)
Echo Err.Number
' expect: 6
Err.Clear
x = CLng("abc")
Echo Err.Number
' expect: 13
Err.Clear
x = CStr(Null)
Echo Err.Number
' expect: 94
Err.Clear
x = Chr(256)
Echo Err.Number
' expect: 5
Err.Clear
x = Asc("")
Echo Err.Number
' expect: 5
