' Operators on Variants: result kinds, Empty and Null, strings, comparisons and logic.

Dim e
Echo TypeName(1 + 1), TypeName(32767 + 1), TypeName(2147483647 + 1), TypeName(True + True), TypeName(e + e)
' expect: Integer Long Double Integer Integer
Echo TypeName(CByte(1) + CByte(2)), TypeName(CByte(200) + CByte(100)), TypeName(CSng(1) + 1), TypeName(CSng(1) + 100000)
' expect: Byte Integer Single Double
Echo TypeName(CCur(1) + 0.5), TypeName(Date + 1), TypeName(Date - Date), TypeName(Date * 1), TypeName("1" + 1)
' expect: Currency Date Double Double Double
Echo "a" + "b", "1" + "2", 1 + "2", e + "x", True + True
' expect: ab 12 3 x -2
Echo 7 \ 2, -7 \ 2, 7 Mod 3, -7 Mod 3, 2.5 \ 1, 3.5 \ 1, TypeName(7 \ 2), TypeName(7.5 \ 2)
' expect: 3 -3 1 -1 2 4 Integer Long
Echo 1 / 2 * 4, TypeName(1 / 2), TypeName(4 / 2), 2 ^ 10, TypeName(2 ^ 2)
' expect: 2 Double Double 1024 Double
Echo -(-32768), TypeName(-(-32768)), TypeName(-True), -True
' expect: 32768 Long Integer 1

ok IsNull(Null + 1) And IsNull(1 - Null) And IsNull(Null * 2) And IsNull(Null / 2) And IsNull(Null \ 2) And IsNull(Null Mod 2) And IsNull(Null ^ 2) And IsNull(-Null), "Null propagates through arithmetic"
Echo "a" & Null, Null & "b", 1 & 2, e & "x", IsNull(Null & Null)
' expect: a b 12 x True

' Comparisons: a number is less than a text; Empty is 0 and "".
Echo 1 = 1.0, 1 < 2, "a" < "b", "a" = "A", "B" < "a", e = 0, e = "", e < 1
' expect: True True True False True True True True
Dim n, s
n = 5
s = "1"
Echo n < s, s > n, n = s
' expect: True True False
Echo IsNull(Null = Null), IsNull(1 <> Null), TypeName(1 = 1)
' expect: True True Boolean

' Logic: bitwise on integers, Boolean on Booleans, Null rules.
Echo True And False, True Or False, True Xor True, Not True, True Eqv True, True Imp False
' expect: False True False False True False
Echo 12 And 10, 12 Or 3, 5 Xor 3, Not 0, TypeName(12 And 10), TypeName(True And 5)
' expect: 8 15 6 -1 Integer Integer
Echo Null And False, IsNull(Null And True), Null Or True, IsNull(Null Or False), IsNull(Null Xor True), IsNull(Not Null)
' expect: False True True True True True
Echo False Imp Null, IsNull(True Imp Null), Null Imp True, IsNull(Null Eqv True)
' expect: True True True True

' Conditions: Null is False; objects compare with Is.
Dim taken
taken = "no"
If Null Then taken = "yes"
Echo taken
' expect: no
Dim o
Set o = Nothing
Echo o Is Nothing
' expect: True

On Error Resume Next
Dim x
x = 1 / 0
Echo Err.Number
' expect: 11
Err.Clear
x = 0 / 0
Echo Err.Number
' expect: 6
Err.Clear
x = 5 Mod 0
Echo Err.Number
' expect: 11
Err.Clear
x = "abc" + 1
Echo Err.Number
' expect: 13
Err.Clear
x = 1 Is Nothing
Echo Err.Number
' expect: 424
