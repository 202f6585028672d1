Dim x, i
x = 1 + 2
Echo x   ' expect: 3
For i = 1 To 3
  x = x * 2
Next
Echo x   ' expect: 24
Function Fact(n)
  If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)
End Function
Echo Fact(10)  ' expect: 3628800
ok Fact(3) = 6, "fact 3"
Select Case x
  Case 1, 2: Echo "small"
  Case 20 To 30: Echo "twenties"  ' expect: twenties
  Case Else: Echo "other"
End Select
On Error Resume Next
x = 1 / 0
Echo Err.Number, Err.Description   ' expect: 11 Division by zero
