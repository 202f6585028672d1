On Error Resume Next
x = 1 / 0
y = CLng("abc")
z = Err.Number
Err.Clear
