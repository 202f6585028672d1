' Arrays: Dim, ReDim [Preserve], Erase, element access, copies and For Each.
Dim a(3), m(2, 3), d(), i, s

Echo UBound(a), LBound(a), IsEmpty(a(0))
' expect: 3 0 True
a(0) = "zero": a(3) = 3
Echo a(0), a(3)
' expect: zero 3
Echo UBound(m, 1), UBound(m, 2)
' expect: 2 3
m(2, 3) = "corner"
Echo m(2, 3)
' expect: corner

ReDim d(2)
d(0) = 1: d(1) = 2: d(2) = 3
ReDim Preserve d(4)
Echo UBound(d), d(2), IsEmpty(d(4))
' expect: 4 3 True
ReDim d(1)
Echo UBound(d), IsEmpty(d(0))
' expect: 1 True

' Assignment copies an array; changing the copy leaves the original.
Dim b
b = a
b(0) = "changed"
Echo a(0), b(0)
' expect: zero changed

s = 0
For Each i In Array(1, 2, 3, 4)
    s = s + i
Next
Echo s
' expect: 10

Sub Fill(target)
    target(1) = "filled"
End Sub
Fill a
Echo a(1)
' expect: filled

Erase a
Echo UBound(a), IsEmpty(a(0)), IsEmpty(a(1))
' expect: 3 True True

' Indices on the value of a call or of an element.
Dim nested
nested = Array(Array(1, 2), Array(3, 4))
Echo nested(1)(0), Split("a,b,c", ",")(2)
' expect: 3 c
nested(0)(1) = 20
Echo nested(0)(1)
' expect: 20

' A Dim reached again keeps its array.
For i = 1 To 3
    Dim kept(2)
    kept(i - 1) = i
Next
Echo kept(0), kept(1), kept(2)
' expect: 1 2 3

' An element passed ByRef locks its array: the callee can neither re-dimension nor replace it.
Dim lent(2)
Sub Grow(x)
    On Error Resume Next
    ReDim lent(100)
    x = "written"
End Sub
Grow lent(1)
Echo UBound(lent), lent(1)
' expect: 2 written
Sub Replace(x)
    On Error Resume Next
    lent = Array(7)
    x = "written"
End Sub
Replace lent(0)
Echo UBound(lent), lent(0)
' expect: 2 written
