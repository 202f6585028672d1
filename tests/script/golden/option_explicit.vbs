' Under Option Explicit every name must be declared.
Option Explicit
Dim declared
declared = 1
On Error Resume Next
undeclared = 2
Echo Err.Number, Err.Description
' expect: 500 Variable is undefined: 'undeclared'
Err.Clear
declared = missing + 1
Echo Err.Number
' expect: 500
Err.Clear

' ReDim declares the array it makes.
Sub MakeArray()
    ReDim grown(3)
    grown(3) = "made"
    Echo grown(3), UBound(grown), Err.Number
End Sub
MakeArray
' expect: made 3 0
