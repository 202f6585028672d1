Select Case 3
Case 1, 2
 x = "a"
Case Else
 x = Eval("1 + 2 * 3")
End Select
Do While x < 100: x = x * 2: Loop
