' Int, Fix and Abs inside arithmetic and comparisons: the same values and kinds as alone.

Dim e, s, n, i, total
Echo TypeName(Int(True)), Int(True) + 0, TypeName(Int(True) + 1), TypeName(Fix(CByte(200)) + 0)
' expect: Integer -1 Integer Integer
Echo Int(-2.5) * 2, Fix(-2.5) * 2, TypeName(Int(2.5) * 2), TypeName(Int(7) * 2), TypeName(Int(CLng(7)) * 2)
' expect: -6 -4 Double Integer Long
Echo TypeName(Abs(-32768) + 0), Abs(-32768) + 0, Abs(-2.5) * 2, TypeName(Abs(-3) * 1)
' expect: Long 32768 5 Integer
Echo Int(e) + 1, TypeName(Int(e) + 1), Int("2.7") + 1, TypeName(Int("2.7") + 1)
' expect: 1 Integer 3 Double
n = Null
ok IsNull(Int(n) + 1) And IsNull(Abs(n) * 2), "Null passes through Int and Abs in arithmetic"
ok Int(2.9) = 2 And Fix(-2.9) = -2 And Abs(-1.5) = 1.5, "comparisons of whole parts"
total = 0
For i = 1 To 20
  total = total + Int(i / 3) + Fix(-i / 3) + Abs(i - 10.5)
Next
Echo total, TypeName(total)
' expect: 100 Double
