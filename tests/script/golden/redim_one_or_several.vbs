' A ReDim of one array by one bound and the same ReDim among others give the same array, kept
' elements and error, for every kind of array and of bound.
Function Resized(shape, n, keep, alone)
    Dim a, other
    On Error Resume Next
    Select Case shape
        Case "one"
            ReDim a(2)
            a(0) = "x"
        Case "two"
            ReDim a(1, 2)
        Case "text"
            a = "abc"
    End Select
    If keep And alone Then
        ReDim Preserve a(n)
    ElseIf keep Then
        ReDim Preserve a(n), other(0)
    ElseIf alone Then
        ReDim a(n)
    Else
        ReDim a(n), other(0)
    End If
    Resized = Err.Number & " " & TypeName(a)
    Err.Clear
    Resized = Resized & " " & UBound(a) & " " & TypeName(a(0))
End Function

Dim shape, n, keep, alone, several, cases, differing
For Each shape In Array("one", "two", "empty", "text")
    For Each n In Array(CInt(3), CLng(3), 0, -1, 1.5, "5", Null, 16777216)
        For Each keep In Array(True, False)
            alone = Resized(shape, n, keep, True)
            several = Resized(shape, n, keep, False)
            cases = cases + 1
            If alone <> several Then
                differing = differing + 1
                Echo shape, n, keep, alone, several
            End If
        Next
    Next
Next
Echo cases, differing + 0
' expect: 64 0
Echo Resized("one", CInt(3), True, True)
' expect: 0 Variant() 3 String
Echo Resized("two", CInt(3), True, True)
' expect: 9 Variant()
Echo Resized("empty", 1.5, True, True)
' expect: 0 Variant() 2 Empty
