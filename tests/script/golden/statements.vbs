' Statements: the If forms, Select Case, every loop, With, Exit, Call and the line forms.
Dim a, s, i, x

a = 5
If a > 3 Then Echo "big" Else Echo "small"
' expect: big
If a < 3 Then Echo "x" Else Echo "y": Echo "z"
' expect: y
' expect: z
If a = 5 Then
    Echo "five"
ElseIf a = 6 Then
    Echo "six"
Else
    Echo "other"
End If
' expect: five
If a = 6 Then
    Echo "six"
ElseIf a > 4 Then
    Echo "more than four"
End If
' expect: more than four
If Null Then Echo "null is true" Else Echo "null is false"
' expect: null is false

Function Classify(v)
    Select Case v
        Case 1, 2, 3
            Classify = "small"
        Case 4 To 9
            Classify = "medium"
        Case "x"
            Classify = "letter"
        Case Is >= 100
            Classify = "huge"
        Case Else
            Classify = "other"
    End Select
End Function
Echo Classify(2), Classify(7), Classify(100), Classify("x"), Classify(50)
' expect: small medium huge letter other
Select Case 3
    Case 1: Echo "one"
    Case 3: Echo "three"
End Select
' expect: three

s = 0
For i = 1 To 10 Step 3: s = s + i: Next
Echo s, i
' expect: 22 13
s = ""
For i = 5 To 1 Step -2
    s = s & i
Next
Echo s, i
' expect: 531 -1
s = 0
For i = 5 To 1
    s = s + 1
Next
Echo s, i
' expect: 0 5
s = 0
For x = 0 To 1 Step 0.25
    s = s + 1
Next
Echo s
' expect: 5
For i = 1 To 10
    If i = 4 Then Exit For
Next
Echo i
' expect: 4

i = 0
Do While i < 3
    i = i + 1
Loop
Echo i
' expect: 3
Do Until i = 0
    i = i - 1
Loop
Echo i
' expect: 0
Do
    i = i + 1
Loop While i < 5
Echo i
' expect: 5
Do
    i = i + 10
Loop Until True
Echo i
' expect: 15
Do
    i = i + 1
    If i > 20 Then Exit Do
Loop
Echo i
' expect: 21
While i > 18
    i = i - 1
Wend
Echo i
' expect: 18
s = ""
For Each x In Array("a", "b", "c")
    s = s & x
Next
Echo s
' expect: abc

' Exit For leaves only the inner loop.
s = 0
For i = 1 To 3
    For x = 1 To 10
        If x > 2 Then Exit For
        s = s + 1
    Next
Next
Echo s
' expect: 6

With Harness
    .Echo "inside With"
End With
' expect: inside With

Sub Show(text)
    Echo "show " & text
End Sub
Call Show("called")
' expect: show called
Show "plain"
' expect: show plain

Function FirstOver(limit)
    Dim n
    For n = 1 To 100
        If n * n > limit Then
            FirstOver = n
            Exit Function
        End If
    Next
    FirstOver = -1
End Function
Echo FirstOver(50)
' expect: 8

' Line continuation, several statements on a line, Rem and ' comments.
s = 1 + _
    2 + _
    3
Echo s
' expect: 6
a = 1: s = 2: Echo a + s ' a comment
' expect: 3
Rem a comment line
a = 4: Rem a comment after a colon
Echo a
' expect: 4

' Exit Do inside While ... Wend leaves the enclosing Do.
i = 0
Do
    While True
        i = i + 1
        If i = 3 Then Exit Do
    Wend
Loop
Echo i
' expect: 3

' A counter that outgrows Integer becomes a Long; a Double step keeps a Double counter.
s = 0
For i = 32760 To 32770
    s = s + 1
Next
Echo s, TypeName(i), i
' expect: 11 Long 32771
For x = 1 To 2 Step 0.5
Next
Echo TypeName(x), x
' expect: Double 2.5
