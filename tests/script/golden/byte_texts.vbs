' Texts of any number of bytes: ChrB, the byte functions and & keep an odd last byte; the
' character functions see only the whole units before it.

' The bytes of a text in hexadecimal, low byte of each unit first.
Function Bytes(s)
    Dim i, out
    For i = 1 To LenB(s)
        out = out & Right("0" & Hex(AscB(MidB(s, i, 1))), 2)
    Next
    Bytes = "[" & out & "]"
End Function

Dim abc, e, n
abc = ChrB(65) & ChrB(66) & ChrB(67)

' ChrB makes a text of one byte.
Echo LenB(ChrB(65)), Len(ChrB(65)), VarType(ChrB(65)), TypeName(ChrB(65))
' expect: 1 0 8 String
Echo Bytes(ChrB(0)), Bytes(ChrB(255)), Bytes(ChrB(e)), Bytes(ChrB(65.4))
' expect: [00] [FF] [00] [41]

' & joins the bytes: an odd text shifts what follows it by one byte.
Echo LenB(ChrB(65) & ChrB(66)), Len(ChrB(65) & ChrB(66)), Hex(AscW(ChrB(65) & ChrB(66))), VarType(ChrB(65) & ChrB(66))
' expect: 2 1 4241 8
Echo LenB(abc), Len(abc), Bytes(abc), Hex(AscW(abc))
' expect: 3 1 [414243] 4241
Echo Bytes("A" & ChrB(66)), Bytes(ChrB(65) & "B"), Bytes(ChrB(65) & 1), LenB(ChrB(65) & 12)
' expect: [410042] [414200] [413100] 5
Echo LenB("" & ChrB(65)), LenB(ChrB(65) & ""), LenB(Null & ChrB(65)), LenB(ChrB(65) & Null), LenB(e & ChrB(65))
' expect: 1 1 1 1 1
Echo Bytes(abc & abc), Bytes(abc & ChrB(68)), Len(abc & ChrB(68)), LenB(abc & "xy")
' expect: [414243414243] [41424344] 2 7

' Built up byte by byte, through variables, arrays and function results.
Function Triple()
    Triple = ChrB(1) & ChrB(2) & ChrB(3)
End Function
Dim s, i, t, a
s = ""
For i = 1 To 5
    s = s & ChrB(64 + i)
Next
t = "replaced"
t = s
a = Array(ChrB(7), Triple())
Echo Bytes(s), Len(s), Bytes(t), LenB(a(0)), Bytes(a(1)), LenB(Triple())
' expect: [4142434445] 2 [4142434445] 1 [010203] 3

' A thousand and one bytes joined one at a time, each read back; an odd text before a longer one.
s = ""
For i = 0 To 1000
    s = s & ChrB(i Mod 256)
Next
n = 0
For i = 1 To LenB(s)
    If AscB(MidB(s, i, 1)) <> (i - 1) Mod 256 Then n = n + 1
Next
Echo LenB(s), Len(s), n, Hex(AscW(Mid(s, 2, 1))), AscB(RightB(s, 1))
' expect: 1001 500 0 302 232
Echo Bytes(ChrB(1) & "ab" & ChrB(2) & "c"), Len(ChrB(1) & "ab" & ChrB(2) & "c"), Bytes(ChrB(1) & ChrW(&HFFEE) & ChrB(2))
' expect: [0161006200026300] 4 [01EEFF02]

' LenB counts the odd byte; Null stays Null and Empty has no bytes.
Echo LenB(MidB("abc", 2)), LenB(LeftB("abc", 3)), LenB(RightB("abc", 1)), IsNull(LenB(Null)), LenB(e), VarType(LenB(ChrB(1)))
' expect: 5 3 1 True 0 3

' LeftB and RightB, odd and even counts, counts past the end and zero.
Echo Bytes(LeftB("abc", 3)), Len(LeftB("abc", 3)), Bytes(LeftB(abc, 2)), Bytes(LeftB(ChrB(65), 5)), LenB(LeftB(abc, 0))
' expect: [610062] 1 [4142] [41] 0
Echo Bytes(RightB("abc", 3)), Bytes(RightB(abc, 1)), Bytes(RightB(abc, 2)), Bytes(RightB(ChrB(65), 9)), LenB(RightB("abc", 0))
' expect: [006300] [43] [4243] [41] 0
Echo IsNull(LeftB(Null, 2)), IsNull(RightB(Null, 2)), LenB(LeftB(e, 2)), LenB(RightB(e, 2)), VarType(LeftB(abc, 1)), VarType(RightB(e, 1))
' expect: True True 0 0 8 8

' MidB from odd and even starts, past the end, with zero and long counts.
Echo Bytes(MidB("abc", 2)), Bytes(MidB("abc", 2, 1)), Bytes(MidB(abc, 2, 1)), Bytes(MidB(abc, 3)), Bytes(MidB("abc", 6))
' expect: [0062006300] [00] [42] [43] [00]
Echo LenB(MidB(abc, 4)), LenB(MidB("abc", 7)), LenB(MidB("abc", 1, 0)), LenB(MidB("abc", 2, 100)), LenB(MidB(abc, 1, 2))
' expect: 0 0 0 5 2
Echo IsNull(MidB(Null, 1)), LenB(MidB(e, 1)), LenB(MidB(e, 3, 1)), VarType(MidB(abc, 9))
' expect: True 0 0 8

' AscB reads the first byte, the odd byte of a text that has no whole unit.
Echo AscB(ChrB(200)), AscB(ChrB(65) & ChrB(66)), AscB(MidB("abc", 2)), AscB(RightB("abc", 1)), AscB(LeftB("abc", 1)), VarType(AscB(ChrB(1)))
' expect: 200 65 0 0 97 17

' InStrB finds bytes at odd places and in odd texts.
Echo InStrB("abc", ChrB(0)), InStrB("abc", ChrB(98)), InStrB(ChrB(1) & "a", "a"), InStrB(ChrB(65) & ChrB(66), ChrB(66))
' expect: 2 3 2 2
Echo InStrB(ChrB(1) & ChrB(2) & ChrB(3), ChrB(2) & ChrB(3)), InStrB(2, ChrB(65) & ChrB(66) & ChrB(65), ChrB(65)), InStrB(abc, "C")
' expect: 2 3 0
Echo InStrB(3, abc, ""), InStrB(4, abc, ""), InStrB(9, ChrB(65), ChrB(65)), InStrB(2, ChrB(65), ChrB(65))
' expect: 3 0 0 0
Echo IsNull(InStrB(Null, ChrB(1))), IsNull(InStrB(ChrB(1), Null)), InStrB(e, ChrB(0)), InStrB(ChrB(0), e), VarType(InStrB(abc, ChrB(66)))
' expect: True True 0 1 3

' The character functions and comparisons see the whole units only; so does what leaves the script.
Echo ChrB(65) = "", ChrB(65) = "A", ChrB(65) & ChrB(0) = "A", Len(ChrB(65) & "B"), Mid(abc, 1) = ChrW(&H4241)
' expect: True False True 1 True
Echo LenB(CStr(ChrB(65))), LenB(UCase(ChrB(97) & ChrB(0) & ChrB(98))), UCase(ChrB(97) & ChrB(0) & ChrB(98)), LenB(Mid(abc, 1))
' expect: 0 2 A 2
Echo ChrB(104) & ChrB(0) & ChrB(105)
' expect: h

' Counts below zero and starts below one are invalid calls; AscB needs a byte.
Dim calls
calls = Array("ChrB(256)", "ChrB(-1)", "LeftB(abc, -1)", "RightB(abc, -1)", "MidB(abc, 0)", "MidB(abc, -1)", _
              "MidB(abc, 1, -1)", "InStrB(0, abc, ChrB(65))", "AscB("""")", "AscB(LeftB(abc, 0))", "AscB(e)", _
              "AscB(Null)", "ChrB(Null)", "LenB(abc, 1)")
On Error Resume Next
For Each n In calls
    Err.Clear
    s = Eval(n)
    Echo n, Err.Number
Next
On Error GoTo 0
' expect: ChrB(256) 5
' expect: ChrB(-1) 5
' expect: LeftB(abc, -1) 5
' expect: RightB(abc, -1) 5
' expect: MidB(abc, 0) 5
' expect: MidB(abc, -1) 5
' expect: MidB(abc, 1, -1) 5
' expect: InStrB(0, abc, ChrB(65)) 5
' expect: AscB("") 5
' expect: AscB(LeftB(abc, 0)) 5
' expect: AscB(e) 5
' expect: AscB(Null) 94
' expect: ChrB(Null) 94
' expect: LenB(abc, 1) 450

n = MidB(ChrB(65), 0)
' expect error: 5
