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
