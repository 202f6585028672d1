' An array one of whose elements is lent ByRef to a running call is locked: ReDim, Erase and any
' assignment over a variable holding it raise error 10 until the call returns.
Dim g(), h, v, r, turns, o
ReDim g(2)
g(0) = "a"
g(1) = "b"
g(2) = "c"

Sub Show(where)
    Echo where, Err.Number, VarType(g), UBound(g), g(0), g(2)
    Err.Clear
End Sub

' Every statement that would let go of the array is skipped under Resume Next.
Sub EveryCause(x)
    On Error Resume Next
    ReDim Preserve g(10)
    Show "preserve"
    ReDim g(10)
    Show "redim"
    Erase g
    Show "erase"
    g = 5
    Show "let"
    g = Array(1, 2)
    Show "array"
    Set g = Nothing
    Show "set"
    g = Empty
    Show "empty"
    x = "lent"
    Show "element"
End Sub
EveryCause g(1)
' expect: preserve 10 8204 2 a c
' expect: redim 10 8204 2 a c
' expect: erase 10 8204 2 a c
' expect: let 10 8204 2 a c
' expect: array 10 8204 2 a c
' expect: set 10 8204 2 a c
' expect: empty 10 8204 2 a c
' expect: element 0 8204 2 a c
Echo g(1)
' expect: lent
ReDim Preserve g(3)
Show "returned"
' expect: returned 0 8204 3 a c

' The array reached through a ByRef parameter is the same array, locked as well.
Sub ThroughParameter(a, x)
    On Error Resume Next
    ReDim Preserve a(9)
    Echo Err.Number, UBound(a)
    Err.Clear
    a = 1
    Echo Err.Number, VarType(a)
End Sub
ThroughParameter g, g(3)
' expect: 10 3
' expect: 10 8204

' Nested calls and the same array lent twice: the lock lasts until the last lender returns.
Sub Inner(x)
    On Error Resume Next
    ReDim Preserve g(20)
    Show "inner"
End Sub
Sub Outer(x)
    On Error Resume Next
    Inner x
    Inner g(0)
    ReDim Preserve g(20)
    Show "outer"
End Sub
Sub Twice(x, y)
    On Error Resume Next
    ReDim Preserve g(20)
    Show "twice"
End Sub
Outer g(2)
' expect: inner 10 8204 3 a c
' expect: inner 10 8204 3 a c
' expect: outer 10 8204 3 a c
Twice g(1), g(1)
' expect: twice 10 8204 3 a c
ReDim Preserve g(4)
Show "free"
' expect: free 0 8204 4 a c

' A function, and the methods and properties of a class, lock what they are lent the same way.
Function Grows(x)
    On Error Resume Next
    ReDim Preserve g(30)
    Grows = Err.Number
End Function
Class Holder
    Public items
    Function Method(x)
        On Error Resume Next
        ReDim Preserve g(30)
        Method = Err.Number
    End Function
    Property Get Prop(x)
        On Error Resume Next
        Erase g
        Prop = Err.Number
    End Property
    Function LendItem()
        LendItem = ReplaceItems(items(0))
    End Function
End Class
Function ReplaceItems(x)
    On Error Resume Next
    o.items = 0
    ReplaceItems = Err.Number & " " & VarType(o.items)
End Function
Set o = New Holder
o.items = Array(1, 2)
Echo Grows(g(0)), o.Method(g(0)), o.Prop(g(4)), o.LendItem(), UBound(g)
' expect: 10 10 10 10 8204 4
o.items = 0
Echo VarType(o.items)
' expect: 2

' An error that ends the call ends its lock as well.
Sub FailsLocked(x)
    ReDim g(40)
End Sub
Sub FailsOtherwise(x)
    x = 1 / 0
End Sub
On Error Resume Next
FailsLocked g(0)
Show "failed"
' expect: failed 10 8204 4 a c
FailsOtherwise g(0)
Echo Err.Number
' expect: 11
Err.Clear
ReDim Preserve g(5)
Show "after errors"
' expect: after errors 0 8204 5 a c
On Error GoTo 0

' A copy is an array of its own, and the whole array passed ByRef is no lent element.
Sub CopyGrows(x)
    h = g
    ReDim Preserve h(50)
    h(0) = "copy"
    Echo UBound(h), h(0), UBound(g), g(0)
End Sub
CopyGrows g(1)
' expect: 50 copy 5 a
Sub GrowsWhole(a)
    ReDim Preserve a(60)
    a(60) = "end"
End Sub
GrowsWhole g
Echo UBound(g), g(60)
' expect: 60 end

' For Each walks the elements it began with, lent or not.
Sub Walks(x)
    turns = 0
    For Each v In g
        turns = turns + 1
    Next
    Echo turns
End Sub
Walks g(0)
' expect: 61

' Without On Error, the statement stops the script on its line.
Sub Stops(x)
    g = 0 ' expect error: 10
End Sub
Stops g(0)
