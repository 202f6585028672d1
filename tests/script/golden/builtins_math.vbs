' Math built-ins: kinds of results, rounding, domains and the random generator.

Echo TypeName(Abs(-5)), Abs(-5), TypeName(Abs(-2.5)), TypeName(Abs(Null))
' expect: Integer 5 Double Null
Echo Int(-2.5), Fix(-2.5), Int(2.9), Fix(2.9), TypeName(Int(2.9)), TypeName(Int(7))
' expect: -3 -2 2 2 Double Integer
Echo Round(2.5), Round(3.5), Round(-2.5), Round(0.5), TypeName(Round(2.5))
' expect: 2 4 -2 0 Double
ok Round(1.005 * 1000, 0) = 1005, "Round of a whole Double"
ok Round(0.125, 2) = 0.12, "Round halves to even at the second decimal"
ok Round(2.675, 2) = 2.67 Or Round(2.675, 2) = 2.68, "Round with decimals"
Echo Sgn(-3.2), Sgn(0), Sgn(7), TypeName(Sgn(7))
' expect: -1 0 1 Integer
Echo Sqr(16), Exp(0), Log(1), Cos(0), Sin(0)
' expect: 4 1 0 1 0
ok Abs(Atn(1) * 4 - 3.14159265358979) < 1E-14, "Atn(1) * 4 is pi"
ok Abs(Tan(Atn(1)) - 1) < 1E-15, "Tan undoes Atn"
ok IsNull(Int(Null)) And IsNull(Fix(Null)) And IsNull(Round(Null)), "Null passes through Int, Fix, Round"

' Rnd(-1) seeds; the same seed gives the same number; Rnd(0) repeats the last one.
Dim r1, r2
r1 = Rnd(-1)
ok Abs(r1 - 0.224007) < 0.000001, "Rnd(-1) is VBScript's 0.224007"
ok Rnd(-1) = r1, "a negative argument repeats"
ok Rnd(0) = r1, "Rnd(0) repeats the last number"
r2 = Rnd
ok r2 <> r1 And r2 >= 0 And r2 < 1, "Rnd goes on in [0, 1)"
Echo TypeName(Rnd)
' expect: Single

Function Sequence(seed)
    Dim i, s
    Rnd -1
    Randomize seed
    For i = 1 To 3
        s = s & Int(Rnd * 1000) & " "
    Next
    Sequence = s
End Function
ok Sequence(10) = Sequence(10), "Rnd -1 then Randomize n repeats a sequence"
ok Sequence(10) <> Sequence(11), "another Randomize number gives another sequence"

On Error Resume Next
Dim x
x = Sqr(-1)
Echo Err.Number
' expect: 5
Err.Clear
x = Log(0)
Echo Err.Number
' expect: 5
Err.Clear
x = Exp(1000)
Echo Err.Number
' expect: 6
Err.Clear
x = Sgn(Null)
Echo Err.Number
' expect: 94
Err.Clear
x = Round(1.5, -1)
Echo Err.Number
' expect: 5
Err.Clear
Randomize 3
Call Randomize(4)
Randomize
Echo Err.Number
' expect: 0
x = Randomize(5)
Echo Err.Number, IsEmpty(x)
' expect: 13 True
Err.Clear
x = 1 + Randomize
Echo Err.Number
' expect: 13
Err.Clear
