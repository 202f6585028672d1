' ReDim Preserve: growing by small steps keeps every element, in place or in a new array.
Dim g(), i, total, v, turns
ReDim g(0)
For i = 1 To 1000
    ReDim Preserve g(i)
    g(i) = i
Next
total = 0
For i = 0 To UBound(g)
    total = total + g(i)
Next
Echo UBound(g), total
' expect: 1000 500500
ReDim Preserve g(2)
Echo UBound(g), g(2)
' expect: 2 2

' For Each goes over the elements the array had when the loop began.
turns = 0
For Each v In g
    ReDim Preserve g(UBound(g) + 1)
    turns = turns + 1
Next
Echo turns, UBound(g)
' expect: 3 5

' An element lent ByRef locks its array: the call cannot grow it, and may grow it once it returns.
Sub GrowWhileLent(x)
    On Error Resume Next
    ReDim Preserve g(5000)
    Echo Err.Number, UBound(g), g(2)
    x = 42
End Sub
GrowWhileLent g(1)
' expect: 10 5 2
ReDim Preserve g(5000)
Echo UBound(g), g(1), g(2)
' expect: 5000 42 2

' A copy grows on its own.
Dim h
h = g
ReDim Preserve h(6000)
Echo UBound(g), UBound(h), h(2)
' expect: 5000 6000 2

' A bound is taken as CLng takes it: rounded halves to even, from a text, or an overflow.
Dim b()
ReDim b("3")
Echo UBound(b)
' expect: 3
ReDim Preserve b(2.5)
Echo UBound(b)
' expect: 2
ReDim Preserve b(3.5)
Echo UBound(b)
' expect: 4
ReDim Preserve b(-1)
Echo UBound(b)
' expect: -1
On Error Resume Next
ReDim Preserve b(3000000000)
Echo Err.Number, UBound(b)
' expect: 6 -1
On Error GoTo 0

' Arrays of many dimensions keep their bounds; only the last one may change.
Dim m()
ReDim m(1, 1, 1, 1, 1, 1, 1, 1, 2)
m(1, 1, 1, 1, 1, 1, 1, 1, 2) = 7
ReDim Preserve m(1, 1, 1, 1, 1, 1, 1, 1, 3)
Echo UBound(m, 9), m(1, 1, 1, 1, 1, 1, 1, 1, 2)
' expect: 3 7
On Error Resume Next
ReDim Preserve m(2, 1, 1, 1, 1, 1, 1, 1, 3)
Echo Err.Number
' expect: 9
