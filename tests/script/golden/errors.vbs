' Run-time errors: their numbers and descriptions, the Err object, On Error.
Dim x, r
On Error Resume Next

x = 1 / 0
Echo Err.Number, Err.Description, Err.Source
' expect: 11 Division by zero Microsoft VBScript runtime error
Err.Clear
Echo Err.Number, Err.Description = ""
' expect: 0 True

x = "abc" * 2
Echo Err.Number
' expect: 13
Err.Clear
x = Nope(1)
Echo Err.Number, Err.Description
' expect: 13 Type mismatch: 'Nope'
Err.Clear
Dim arr(1)
x = arr(5)
Echo Err.Number, Err.Description
' expect: 9 Subscript out of range
Err.Clear
x = 5
r = x.Member
Echo Err.Number
' expect: 424
Err.Clear
r = Harness.Nope
Echo Err.Number, Err.Description
' expect: 438 Object doesn't support this property or method: 'Harness.Nope'
Err.Clear

ReDim huge(100000, 100000)
Echo Err.Number, Err.Description
' expect: 7 Out of memory
Err.Clear
ReDim huge(2147483647)
Echo Err.Number
' expect: 7
Err.Clear

Function OneArg(a)
    OneArg = a
End Function
r = OneArg(1, 2)
Echo Err.Number
' expect: 450
Err.Clear

Err.Raise 1000, "my source", "my description"
Echo Err.Number, Err.Source, Err.Description
' expect: 1000 my source my description
Err.Raise 6
Echo Err.Number, Err.Description
' expect: 6 Overflow
If Err Then Echo "Err alone is its number"
' expect: Err alone is its number

' An error in a called procedure stops that procedure and reaches the caller's handler.
Function Fails()
    Fails = 1
    x = 1 / 0
    Fails = 2
End Function
Err.Clear
r = Empty
r = Fails()
Echo Err.Number, IsEmpty(r)
' expect: 11 True

' A procedure's own handler keeps going after the faulty statement.
Function Survives()
    On Error Resume Next
    Survives = 1
    x = 1 / 0
    Survives = Survives + Err.Number
End Function
Err.Clear
Echo Survives()
' expect: 12

On Error GoTo 0
Echo Err.Number
' expect: 0

' The handler ends with the procedure that set it.
Function Unhandled()
    Unhandled = CLng("not a number")
End Function
On Error Resume Next
r = Unhandled()
Echo Err.Number
' expect: 13
