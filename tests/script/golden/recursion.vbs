' Unbounded recursion ends the script with "Out of stack space", which no handler traps.
Function Deep(n)
    Deep = Deep(n + 1)
End Function
On Error Resume Next
Dim x
x = Deep(1)
' expect error: 28 at line 3
Echo "not reached"
