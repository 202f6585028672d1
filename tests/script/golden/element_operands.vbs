' An operator on an element of a local array gives the same value and error whether the index
' is read from a local variable or computed, for every kind of element and of index.
Function Described(v)
    If IsNull(v) Then Described = "Null" Else Described = TypeName(v) & " " & v
End Function

Function Operated(op, x, element, n, computed)
    Dim a(3), held, r
    On Error Resume Next
    a(0) = element
    a(2) = CLng(7)
    held = a
    If op = "no array" Then held = 5
    Select Case op
        Case "+"
            If computed Then r = x + held((n)) Else r = x + held(n)
        Case "<"
            If computed Then r = x < held((n)) Else r = x < held(n)
        Case "Mod"
            If computed Then r = x Mod held((n)) Else r = x Mod held(n)
        Case "&"
            If computed Then r = x & held((n)) Else r = x & held(n)
        Case "no array"
            If computed Then r = 1 + held((n)) Else r = 1 + held(n)
    End Select
    Operated = Err.Number & " " & Described(r)
End Function

Dim ops, elements, indices, xs, op, element, n, x, fast, general, cases, differing
ops = Array("+", "<", "Mod", "&", "no array")
elements = Array(CInt(3), CLng(40000), 2.5, True, CByte(9), CCur(1.5), Empty, Null, "12", "x", 0)
indices = Array(CInt(0), CLng(0), CInt(2), CLng(4), CInt(-1), 0.4, "0", Empty)
xs = Array(CInt(5), 1.5, CLng(2147483647))
For Each op In ops
    For Each element In elements
        For Each n In indices
            For Each x In xs
                fast = Operated(op, x, element, n, False)
                general = Operated(op, x, element, n, True)
                cases = cases + 1
                If fast <> general Then
                    differing = differing + 1
                    Echo op, Described(x), Described(element), Described(n), fast, general
                End If
            Next
        Next
    Next
Next
Echo cases, differing + 0
' expect: 1320 0

' What the local-index path gives.
Echo Operated("+", CInt(5), CInt(3), CInt(0), False)
' expect: 0 Integer 8
Echo Operated("+", CLng(2147483647), CInt(3), CLng(0), False)
' expect: 0 Double 2147483650
Echo Operated("+", CInt(5), Empty, CInt(0), False)
' expect: 0 Integer 5
Echo Operated("Mod", CInt(5), 0, CInt(0), False)
' expect: 11 Empty
Echo Operated("+", CInt(5), CInt(3), CLng(4), False)
' expect: 9 Empty
Echo Operated("no array", CInt(5), CInt(3), CInt(0), False)
' expect: 13 Empty
