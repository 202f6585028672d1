Function F(a)
  F = a * 2 + Len("abc")
End Function
x = F(3)
