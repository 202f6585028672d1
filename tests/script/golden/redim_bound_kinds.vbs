' ReDim by a bound held in a local variable and by the same bound computed give the same array,
' the same kept elements and the same error, for every kind of array and of bound.
Sub GrowLent(arr, x, n, computed)
    If computed Then
        ReDim Preserve arr(n + 0)
    Else
        ReDim Preserve arr(n)
    End If
    x = "lent"
End Sub

Function Resized(shape, n, keep, computed)
    Dim a, v, first, last
    On Error Resume Next
    Select Case shape
        Case "one"
            ReDim a(2)
            a(0) = "x"
            a(2) = "z"
        Case "two"
            ReDim a(1, 2)
        Case "text"
            a = "abc"
    End Select
    If shape = "lent" Then
        ReDim a(2)
        a(0) = "x"
        GrowLent a, a(0), n, computed
    ElseIf shape = "walked" Then
        ReDim a(2)
        a(0) = "x"
        For Each v In a
            If computed Then
                ReDim Preserve a(n + 0)
            Else
                ReDim Preserve a(n)
            End If
        Next
    ElseIf keep And computed Then
        ReDim Preserve a(n + 0)
    ElseIf keep Then
        ReDim Preserve a(n)
    ElseIf computed Then
        ReDim a(n + 0)
    Else
        ReDim a(n)
    End If
    Resized = Err.Number & " " & TypeName(a)
    Err.Clear
    first = "-"
    last = "-"
    first = a(0)
    last = TypeName(a(UBound(a)))
    Resized = Resized & " " & UBound(a) & " " & first & " " & last
End Function

Dim shapes, bounds, shape, n, keep, fast, general, cases, differing
shapes = Array("one", "two", "empty", "text", "lent", "walked")
bounds = Array(CInt(3), CLng(3), CLng(2), 4, 0, -1, -2, 1.5, "5", Null, 16777216)
For Each shape In shapes
    For Each n In bounds
        For Each keep In Array(True, False)
            fast = Resized(shape, n, keep, False)
            general = Resized(shape, n, keep, True)
            cases = cases + 1
            If fast <> general Then
                differing = differing + 1
                Echo shape, n, keep, fast, general
            End If
        Next
    Next
Next
Echo cases, differing + 0
' expect: 132 0

' What the local-bound path gives, one kind of array after another.
Echo Resized("one", CLng(3), True, False)
' expect: 0 Variant() 3 x Empty
Echo Resized("one", CInt(1), True, False)
' expect: 0 Variant() 1 x Empty
Echo Resized("one", 16777216, True, False)
' expect: 7 Variant() 2 x String
Echo Resized("two", 3, True, False)
' expect: 9 Variant() 1 - -
Echo Resized("lent", 3, True, False)
' expect: 10 Variant() 2 x Empty
Echo Resized("walked", 4, True, False)
' expect: 0 Variant() 4 x Empty
