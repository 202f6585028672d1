' Byte functions at their edges: odd byte counts, matches at odd bytes, compare arguments, errors.

Echo LenB("abc"), LenB(""), LenB(123), VarType(LenB("a"))
' expect: 6 0 6 3
ok IsNull(LenB(Null)) And IsNull(LeftB(Null, 1)) And IsNull(RightB(Null, 1)) And IsNull(MidB(Null, 1)), "byte functions of Null"

Echo AscB("A"), AscB(ChrW(&H1234)), AscB(ChrW(&HFF01)), VarType(AscB("A"))
' expect: 65 52 1 17
Echo AscB(ChrB(65)), Len(ChrB(200)), LenB(ChrB(200)), VarType(ChrB(65))
' expect: 65 0 1 8
ok ChrB(65) & ChrB(66) = ChrW(&H4241), "two ChrB make one unit, low byte first"

Echo LeftB("abc", 2), LeftB("abc", 4), RightB("abc", 2), "[" & LeftB("abc", 0) & "]", LeftB("abc", 99)
' expect: a ab c [] abc
Echo VarType(LeftB("abc", 2)), VarType(MidB("abc", 3)), VarType(InStrB("abc", "b"))
' expect: 8 8 3
' An odd count ends halfway through a unit: that byte stays as the text's odd byte.
Echo AscW(LeftB("abc", 3)), Len(LeftB("abc", 3)), LenB(LeftB("abc", 3)), AscB(RightB(LeftB("abc", 3), 1))
' expect: 97 1 3 98
' Bytes 2 and 3 of "abc" are the high byte of "a" and the low byte of "b": the unit &H6200.
Echo Hex(AscW(MidB("abc", 2, 2))), Len(MidB("abc", 2, 2)), Hex(AscW(RightB("abc", 3)))
' expect: 6200 1 6300
Echo MidB("abcd", 3), MidB("abcd", 3, 4), "[" & MidB("abc", 7) & "]", MidB("abc", 1, 0) = ""
' expect: bcd bc [] True

Echo InStrB("abc", "b"), InStrB("abcabc", "c"), InStrB(6, "abcabc", "c"), InStrB("abc", "x")
' expect: 3 5 11 0
Echo InStrB("abc", ""), InStrB(3, "abc", ""), InStrB("", "a"), InStrB(9, "abc", "a")
' expect: 1 3 0 0
' A match may begin at an odd byte: the bytes of ChrW(&H6200) are the high byte of "a" and the low one of "b".
Echo InStrB("ab", ChrW(&H6200)), InStrB(1, "aBc", "b", vbTextCompare)
' expect: 2 0
ok IsNull(InStrB(Null, "a")) And IsNull(InStrB("a", Null)), "InStrB of Null is Null"

On Error Resume Next
Dim s
s = AscB("")
Echo Err.Number
' expect: 5
Err.Clear
s = ChrB(256)
Echo Err.Number
' expect: 5
Err.Clear
s = ChrB(-1)
Echo Err.Number
' expect: 5
Err.Clear
s = LeftB("a", -1)
Echo Err.Number
' expect: 5
Err.Clear
s = MidB("a", 0)
Echo Err.Number
' expect: 5
Err.Clear
s = InStrB(0, "a", "a")
Echo Err.Number
' expect: 5
Err.Clear
s = AscB(Null)
Echo Err.Number
' expect: 94
Err.Clear

