' A For loop to a whole end and the same loop to that end as a Double visit the same counters,
' of the same kinds, with the same errors, whatever the start and the step and whatever the
' body does to the counter.
Function Walked(start, finish, stepBy, body, asReal)
    Dim i, seen, turns, last
    On Error Resume Next
    last = finish
    If asReal Then last = CDbl(finish)
    For i = start To last Step stepBy
        seen = seen & " " & TypeName(i) & ":" & i
        turns = turns + 1
        If turns > 6 Then Exit For
        Select Case body
            Case "real"
                If turns = 2 Then i = i + 0.5
            Case "text"
                If turns = 2 Then i = CStr(i)
            Case "long"
                If turns = 1 Then i = CLng(i)
            Case "exit"
                If turns = 3 Then Exit For
        End Select
    Next
    Walked = Err.Number & seen & " | " & TypeName(i) & ":" & i
End Function

Dim starts, finishes, steps, bodies, start, finish, stepBy, body, whole, real, cases, differing
starts = Array(CInt(1), CLng(1), CInt(32765), CLng(2147483645), 1.5)
finishes = Array(CInt(4), CLng(32768), CLng(2147483647), CInt(-2))
steps = Array(CInt(1), CLng(2), CInt(-1), 0.5)
bodies = Array("none", "real", "text", "long", "exit")
For Each start In starts
    For Each finish In finishes
        For Each stepBy In steps
            For Each body In bodies
                whole = Walked(start, finish, stepBy, body, False)
                real = Walked(start, finish, stepBy, body, True)
                cases = cases + 1
                If whole <> real Then
                    differing = differing + 1
                    Echo start, finish, stepBy, body, whole, real
                End If
            Next
        Next
    Next
Next
Echo cases, differing + 0
' expect: 400 0

' What the whole loop gives: an Integer counter becomes a Long past the Integers, a Long
' counter becomes a Double past the Longs, a counter the body makes a Double or a text goes on
' as a Double.
Echo Walked(CInt(32765), CLng(32768), CInt(1), "none", False)
' expect: 0 Integer:32765 Integer:32766 Integer:32767 Long:32768 | Long:32769
Echo Walked(CLng(2147483645), CLng(2147483647), CInt(1), "none", False)
' expect: 0 Long:2147483645 Long:2147483646 Long:2147483647 | Double:2147483648
Echo Walked(CInt(1), CInt(4), CInt(1), "real", False)
' expect: 0 Integer:1 Integer:2 Double:3.5 | Double:4.5
Echo Walked(CInt(1), CInt(4), CInt(1), "text", False)
' expect: 0 Integer:1 Integer:2 Double:3 Double:4 | Double:5
Echo Walked(CInt(4), CInt(-2), CInt(-1), "exit", False)
' expect: 0 Integer:4 Integer:3 Integer:2 | Integer:2
