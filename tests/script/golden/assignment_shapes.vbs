' An assignment gives the same variable, element or error whether its value is read from a
' local variable or computed, and whether its target is a local, an element or a global.
Dim g, gArray(3)

Function Id(v)
    If IsObject(v) Then Set Id = v Else Id = v
End Function

Function Described(v)
    If IsArray(v) Then
        Described = "array " & UBound(v)
    ElseIf IsNull(v) Then
        Described = "Null"
    Else
        Described = TypeName(v) & " " & v
    End If
End Function

' The value `v` put by `shape` at index `n` of an array of four elements (or into a variable).
Function Stored(shape, v, n, computed)
    Dim a(3), x, held
    On Error Resume Next
    a(1) = "before"
    Select Case shape
        Case "local"
            If computed Then x = Id(v) Else x = v
            Stored = Err.Number & " " & Described(x)
        Case "element"
            If computed Then a(n) = Id(v) Else a(n) = v
            Stored = Err.Number & " " & Described(a(1)) & " " & Described(a(2))
        Case "global"
            g = Empty
            If computed Then g = Id(v) Else g = v
            Stored = Err.Number & " " & Described(g)
        Case "global element"
            gArray(1) = "before"
            gArray(2) = Empty
            If computed Then gArray(n) = Id(v) Else gArray(n) = v
            Stored = Err.Number & " " & Described(gArray(1)) & " " & Described(gArray(2))
        Case "no array"
            held = 5
            If computed Then held(n) = Id(v) Else held(n) = v
            Stored = Err.Number & " " & Described(held)
    End Select
End Function

Dim values, indices, shape, v, n, fast, general, cases, differing, list
list = Array(1, 2)
values = Array(CInt(7), CLng(70000), 2.5, True, CByte(200), CSng(1.5), CCur(3.25), #2024-02-29#, _
    Empty, Null, "text", list)
indices = Array(CInt(1), CLng(2), 1.5, "1", Empty, Null, 5, -1)
For Each shape In Array("local", "element", "global", "global element", "no array")
    For Each v In values
        For Each n In indices
            fast = Stored(shape, v, n, False)
            general = Stored(shape, v, n, True)
            cases = cases + 1
            If fast <> general Then
                differing = differing + 1
                Echo shape, Described(v), Described(n), fast, general
            End If
        Next
    Next
Next
Echo cases, differing + 0
' expect: 480 0

' What the local-value path gives.
Echo Stored("element", CLng(70000), CInt(2), False)
' expect: 0 String before Long 70000
Echo Stored("element", #2024-02-29#, 1.5, False)
' expect: 0 String before Date 2/29/2024
Echo Stored("element", CCur(3.25), 5, False)
' expect: 9 String before Empty
Echo Stored("element", Null, Null, False)
' expect: 94 String before Empty
Echo Stored("global", CSng(1.5), 0, False)
' expect: 0 Single 1.5
Echo Stored("no array", 1, 1, False)
' expect: 13 Integer 5

' An array copied into an element is a copy of its own.
Dim outer(1), inner
inner = Array(1, 2)
outer(0) = inner
inner(0) = 9
Echo outer(0)(0), inner(0)
' expect: 1 9
