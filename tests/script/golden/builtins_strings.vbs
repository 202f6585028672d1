' String built-ins: positions count UTF-16 units, Null rules, compare modes.

Echo InStr("abcabc", "c"), InStr(4, "abcabc", "c"), InStr(1, "abcABC", "B", vbTextCompare), InStr(1, "abcABC", "B")
' expect: 3 6 2 5
Echo InStr("abc", "x"), InStr("abc", ""), InStr("", "a"), TypeName(InStr("a", "a"))
' expect: 0 1 0 Long
ok IsNull(InStr(Null, "a")) And IsNull(InStr("a", Null)), "InStr of Null is Null"
Echo InStrRev("abcabc", "c"), InStrRev("abcabc", "c", 5), InStrRev("abcABC", "b", -1, vbTextCompare)
' expect: 6 3 5

Echo Left("abcdef", 2), Right("abcdef", 2), Mid("abcdef", 2, 3), Mid("abcdef", 4), "[" & Mid("abc", 5) & "]"
' expect: ab ef bcd def []
Echo Len("abcdef"), Len(""), Len(1234), TypeName(Len("a"))
' expect: 6 0 4 Long
ok IsNull(Len(Null)), "Len(Null) is Null"
ok IsNull(Left(Null, 1)) And IsNull(Right(Null, 1)) And IsNull(Mid(Null, 1)), "Left, Right, Mid of Null"
ok Len(ChrW(&HD83D) & ChrW(&HDE00)) = 2, "a character outside the basic plane counts two"

Echo "[" & Trim("  a b  ") & "]", "[" & LTrim("  a  ") & "]", "[" & RTrim("  a  ") & "]"
' expect: [a b] [a  ] [  a]
Echo LCase("AbC"), UCase("AbC"), StrReverse("abc"), "[" & Space(3) & "]", String(3, "xy"), String(2, 65)
' expect: abc ABC cba [   ] xxx AA
ok IsNull(LCase(Null)) And IsNull(UCase(Null)) And IsNull(Trim(Null)), "case and trim of Null"

Echo StrComp("a", "b"), StrComp("b", "a"), StrComp("a", "A"), StrComp("a", "A", vbTextCompare)
' expect: -1 1 1 0
ok IsNull(StrComp(Null, "a")), "StrComp of Null is Null"

Echo Replace("a-b-c", "-", "+"), Replace("a-b-c", "-", ""), Replace("a-b-c", "-", "+", 3), Replace("a-b-c", "-", "+", 1, 1)
' expect: a+b+c abc b+c a+b-c
Echo Replace("aAa", "a", "x", 1, -1, vbTextCompare), Replace("aAa", "a", "x", 1, -1, vbBinaryCompare)
' expect: xxx xAx

Dim parts
parts = Split("a,b,,c", ",")
Echo UBound(parts), parts(0), "[" & parts(2) & "]", parts(3)
' expect: 3 a [] c
parts = Split("a,b,c", ",", 2)
Echo UBound(parts), parts(1)
' expect: 1 b,c
parts = Split("aXbxc", "x", -1, vbTextCompare)
Echo Join(parts, "|")
' expect: a|b|c
Echo UBound(Split("")), UBound(Split("abc", "")), Join(Array("a", "b", 3)), Join(Array("a", "b"), ", ")
' expect: -1 0 a b 3 a, b

On Error Resume Next
Dim s
s = Left("a", -1)
Echo Err.Number
' expect: 5
Err.Clear
s = Mid("a", 0)
Echo Err.Number
' expect: 5
Err.Clear
s = InStr(0, "a", "a")
Echo Err.Number
' expect: 5
Err.Clear
s = Space(Null)
Echo Err.Number
' expect: 94
Err.Clear
s = Join("a")
Echo Err.Number
' expect: 13
