' String built-ins over every kind of argument: the VarType and value of each result, or its error.
' uses: support/sweep.vbs

' The text functions read any kind as its text form. Len, Left, Right, Mid, LCase, UCase, the Trims,
' InStr and StrComp give Null for a Null text, InStrRev raises 94; a count or position is a rounded Long (94 for
' Null, 5 out of range).
Sweep "Len(?)", "3 0 | Null | 3 4 | 3 3 | 3 4 | 3 5 | 3 3 | 3 4 | 3 4 | 3 19 | 3 4 | 3 3"
Sweep "Left(?, 2)", "8  | Null | 8 Tr | 8 20 | 8 -3 | 8 70 | 8 1. | 8 -2 | 8 3. | 8 1/ | 8 12 | 8 ab"
Sweep "Left(""abcdef"", ?)", "8  | error 94 | error 5 | 8 abcdef | error 5 | 8 abcdef | 8 ab | error 5 | 8 abcd | 8 abcdef | 8 abcdef | error 13"
Sweep "Right(?, 2)", "8  | Null | 8 ue | 8 00 | 8 00 | 8 00 | 8 .5 | 8 .5 | 8 75 | 8 AM | 8 .5 | 8 bc"
Sweep "Right(""abcdef"", ?)", "8  | error 94 | error 5 | 8 abcdef | error 5 | 8 abcdef | 8 ef | error 5 | 8 cdef | 8 abcdef | 8 abcdef | error 13"
Sweep "Mid(?, 2)", "8  | Null | 8 rue | 8 00 | 8 300 | 8 0000 | 8 .5 | 8 2.5 | 8 .75 | 8 /2/2000 3:04:05 AM | 8 2.5 | 8 bc"
Sweep "Mid(""abcdef"", ?)", "error 5 | error 94 | error 5 | 8  | error 5 | 8  | 8 bcdef | error 5 | 8 def | 8  | 8  | error 13"
Sweep "Mid(""abcdef"", 2, ?)", "8  | error 94 | error 5 | 8 bcdef | error 5 | 8 bcdef | 8 bc | error 5 | 8 bcde | 8 bcdef | 8 bcdef | error 13"
Check "Mid(""test"", ""a"", Null)", "error 94"
Check "Mid(""test"", 0, Null)", "error 94"
Check "Mid(""test"", Null, -1)", "error 94"
Check "Mid(Null, -1, -1)", "error 5"
Check "Mid(Null, 1, 1)", "Null"
Check "Right(Null, -1)", "error 5"
Check "Left(""a"", Null)", "error 94"
Sweep "InStr(?, ""5"")", "3 0 | Null | 3 0 | 3 0 | 3 0 | 3 0 | 3 3 | 3 4 | 3 4 | 3 16 | 3 4 | 3 0"
Sweep "InStr(""a1.5b"", ?)", "3 1 | Null | 3 0 | 3 0 | 3 0 | 3 0 | 3 2 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0"
Sweep "InStr(?, ""abc"", ""b"")", "error 5 | error 94 | error 5 | 3 0 | error 5 | 3 0 | 3 2 | error 5 | 3 0 | 3 0 | 3 0 | error 13"
Sweep "InStrRev(?, ""0"")", "3 0 | error 94 | 3 0 | 3 3 | 3 4 | 3 5 | 3 0 | 3 0 | 3 0 | 3 15 | 3 0 | 3 0"
Sweep "InStrRev(""a1.5b"", ?)", "3 5 | error 94 | 3 0 | 3 0 | 3 0 | 3 0 | 3 2 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0"
Sweep "StrComp(?, ""12.5"")", "2 -1 | Null | 2 1 | 2 1 | 2 -1 | 2 1 | 2 -1 | 2 -1 | 2 1 | 2 -1 | 2 0 | 2 1"
Check "InStr(3, ""abcdefgh"", ""FG"", 1.4)", "3 6"
Check "InStr(3, ""abcdefgh"", ""FG"", -0.3)", "3 0"
Check "InStr(2, ""abcd"", ""abcd"", Null)", "error 94"
Check "InStr(2, ""abcd"", ""abcd"", 10)", "error 5"

' Replace and StrReverse raise 94 for a Null text; the case functions and the Trims give it back.
Sweep "Replace(?, ""0"", ""x"")", "8  | error 94 | 8 True | 8 2xx | 8 -3xx | 8 7xxxx | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2xxx 3:x4:x5 AM | 8 12.5 | 8 abc"
Sweep "StrReverse(?)", "8  | error 94 | 8 eurT | 8 002 | 8 003- | 8 00007 | 8 5.1 | 8 5.2- | 8 57.3 | 8 MA 50:40:3 0002/2/1 | 8 5.21 | 8 cba"
Sweep "LCase(?)", "8  | Null | 8 true | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000 3:04:05 am | 8 12.5 | 8 abc"
Sweep "UCase(?)", "8  | Null | 8 TRUE | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000 3:04:05 AM | 8 12.5 | 8 ABC"
Sweep "LTrim(?)", "8  | Null | 8 True | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000 3:04:05 AM | 8 12.5 | 8 abc"
Sweep "RTrim(?)", "8  | Null | 8 True | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000 3:04:05 AM | 8 12.5 | 8 abc"
Sweep "Trim(?)", "8  | Null | 8 True | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000 3:04:05 AM | 8 12.5 | 8 abc"

' Space and String make texts of a rounded length; String takes the first character of a text or a code modulo 256.
Sweep "Len(Space(?))", "3 0 | error 94 | error 5 | 3 200 | error 5 | 3 70000 | 3 2 | error 5 | 3 4 | 3 36527 | 3 12 | error 13"
Sweep "Len(String(?, ""a""))", "3 0 | Null | error 5 | 3 200 | error 5 | 3 70000 | 3 2 | error 5 | 3 4 | 3 36527 | 3 12 | error 13"
Sweep "AscW(String(3, ?))", "? | error 94 | ? | 2 200 | ? | 2 112 | 2 2 | ? | 2 4 | 2 175 | 2 49 | 2 97"
Check "String(3, 321)", "8 AAA"
Check "String(0, """")", "error 5"

' Join, Split and Filter read their texts the same way; Join takes no Null element and no list of two dimensions.
Sweep "Join(Array(?, 1))", "8  1 | error 13 | 8 True 1 | 8 200 1 | 8 -300 1 | 8 70000 1 | 8 1.5 1 | 8 -2.5 1 | 8 3.75 1 | 8 1/2/2000 3:04:05 AM 1 | 8 12.5 1 | 8 abc 1"
Sweep "Join(Split(?), ""/"")", "8  | error 94 | 8 True | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000/3:04:05/AM | 8 12.5 | 8 abc"
Sweep "Join(Filter(Array(""a"", ""12.5"", ""True""), ?), ""/"")", "8 a/12.5/True | ? | 8 True | 8  | 8  | 8  | 8  | 8  | 8  | 8  | 8 12.5 | 8 "
Sweep "Escape(?)", "8  | ? | 8 True | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000%203%3A04%3A05%20AM | 8 12.5 | 8 abc"
Sweep "Unescape(?)", "8  | ? | 8 True | 8 200 | 8 -300 | 8 70000 | 8 1.5 | 8 -2.5 | 8 3.75 | 8 1/2/2000 3:04:05 AM | 8 12.5 | 8 abc"
Check "Join(Array(), Null)", "error 94"
Check "Join(Array(Array(1, 2)))", "error 13"
Dim square(1, 1)
Check "Join(square)", "error 13"

' The optional start, count and compare arguments are rounded Longs too; a compare is 0 (binary) or 1 (text).
Sweep "InStrRev(""a0b0c"", ""0"", ?)", "error 5 | error 94 | 3 4 | 3 0 | error 5 | 3 0 | 3 2 | error 5 | 3 4 | 3 0 | 3 0 | error 13"
Sweep "Replace(""aXaXa"", ""X"", ""-"", ?)", "error 5 | error 94 | error 5 | 8  | error 5 | 8  | 8 -a-a | error 5 | 8 -a | 8  | 8  | error 13"
Sweep "Replace(""aXaXa"", ""X"", ""-"", 1, ?)", "8 aXaXa | error 94 | 8 a-a-a | 8 a-a-a | error 5 | 8 a-a-a | 8 a-a-a | error 5 | 8 a-a-a | 8 a-a-a | 8 a-a-a | error 13"
Sweep "Replace(""aXaxa"", ""X"", ""-"", 1, -1, ?)", "8 a-axa | error 94 | ? | error 5 | error 5 | error 5 | ? | error 5 | error 5 | error 5 | error 5 | error 13"
Sweep "UBound(Split(""a b c"", "" "", ?))", "3 -1 | error 94 | 3 2 | 3 2 | error 5 | 3 2 | 3 1 | error 5 | 3 2 | 3 2 | 3 2 | error 13"
Sweep "UBound(Split(""aXbxc"", ""x"", -1, ?))", "3 1 | error 94 | ? | error 5 | error 5 | error 5 | error 5 | error 5 | error 5 | error 5 | error 5 | error 13"
Sweep "InStr(1, ""aXb"", ""x"", ?)", "3 0 | error 94 | ? | error 5 | error 5 | error 5 | ? | error 5 | error 5 | error 5 | error 5 | error 13"
Sweep "StrComp(""a"", ""A"", ?)", "2 1 | error 94 | ? | error 5 | error 5 | error 5 | ? | error 5 | error 5 | error 5 | error 5 | error 13"
Sweep "Join(Filter(Array(""a"", ""b""), ""a"", ?), ""/"")", "8 b | ? | 8 a | 8 a | 8 a | 8 a | 8 a | 8 a | 8 a | 8 a | 8 a | error 13"

Dim last
last = Mid("abc", 0)
' expect error: 5
