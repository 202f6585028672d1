' Procedures: ByRef and ByVal, parenthesised arguments, results, recursion, scope.
Dim g, n
g = 1

Sub Bump(x)
    x = x + 1
End Sub
Sub BumpByVal(ByVal x)
    x = x + 1
End Sub
n = 1
Bump n
Echo n
' expect: 2
BumpByVal n
Echo n
' expect: 2
Bump (n)
Echo n
' expect: 2
Call Bump(n)
Echo n
' expect: 3
Sub AddTo(target, amount)
    target = target + amount
End Sub
AddTo (n), 5
Echo n
' expect: 3
AddTo n, 5
Echo n
' expect: 8

Dim arr(2)
arr(1) = 10
Bump arr(1)
Echo arr(1)
' expect: 11

Function Twice(ByVal v)
    Twice = v * 2
End Function
Echo Twice(Twice(3))
' expect: 12

Function Fact(k)
    If k <= 1 Then
        Fact = 1
    Else
        Fact = k * Fact(k - 1)
    End If
End Function
Echo Fact(10)
' expect: 3628800

Function Accumulate()
    Accumulate = 1
    Accumulate = Accumulate + 2
End Function
Echo Accumulate()
' expect: 3

Function NeverAssigns()
End Function
Echo IsEmpty(NeverAssigns())
' expect: True

Function ReadsGlobal()
    ReadsGlobal = g + 100
End Function
Echo ReadsGlobal()
' expect: 101

Sub WritesGlobal()
    g = 7
End Sub
WritesGlobal
Echo g
' expect: 7

Function Shadow()
    Dim g
    g = 50
    Shadow = g
End Function
Echo Shadow(), g
' expect: 50 7

Sub EarlyOut(ByRef flag)
    flag = "before"
    Exit Sub
    flag = "after"
End Sub
EarlyOut n
Echo n
' expect: before

Function DeclaredLater()
    later = 3
    DeclaredLater = later * 2
    Dim later
End Function
Echo DeclaredLater()
' expect: 6

Function Swap(a, b)
    Dim t
    t = a: a = b: b = t
End Function
Dim p, q
p = "p": q = "q"
Swap p, q
Echo p, q
' expect: q p

' A call statement whose first argument begins with parentheses.
Dim total
total = 3
AddTo total, (2 + 3) * 2
Echo total
' expect: 13
Echo (1 + 2) * 3, "x"
' expect: 9 x
Echo (4) & "!"
' expect: 4!
