' Eval, Execute and ExecuteGlobal inside scripts.
Dim y
Echo Eval("1 + 2 * 3")
' expect: 7
Function WithLocal()
    Dim v
    v = 5
    WithLocal = Eval("v * 2")
End Function
Echo WithLocal()
' expect: 10
Function SetsLocal()
    Dim w
    Execute "w = 9"
    SetsLocal = w
End Function
Echo SetsLocal()
' expect: 9
Execute "y = 7"
Echo y
' expect: 7
ExecuteGlobal "Function Added()" & vbCrLf & "Added = 42" & vbCrLf & "End Function"
Echo Added()
' expect: 42
On Error Resume Next
Eval "1 +"
Echo Err.Number
' expect: 1023
