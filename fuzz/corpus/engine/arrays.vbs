Dim a(3)
For i = 0 To 3: a(i) = i & "x": Next
s = Join(a, ",")
If InStr(s, "2x") > 0 Then s = Replace(s, "x", "y")
