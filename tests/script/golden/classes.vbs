' Class blocks: members, properties, Me, New, Is, Nothing, With and termination.

Class Door
    Public Width, Height
    Private mName
    Dim kind

    Private Sub Class_Initialize()
        mName = "unnamed"
        kind = "door"
        Echo "init", TypeName(Me)
    End Sub

    Private Sub Class_Terminate()
        Echo "terminate", mName
    End Sub

    Public Property Get Name()
        Name = mName
    End Property

    Public Property Let Name(value)
        mName = UCase(value)
    End Property

    Public Default Function Area()
        Area = Width * Height
    End Function

    Public Function Scaled(factor)
        Width = Width * factor
        Height = Height * factor
        Set Scaled = Me
    End Function

    Private Function Secret()
        Secret = 42
    End Function

    Public Function Reveal()
        Reveal = Secret() + Len(kind)
    End Function
End Class

Dim d
Set d = New Door
' expect: init Door
Echo TypeName(d), VarType(d), IsObject(d), d.Name
' expect: Door 9 True unnamed
d.Width = 2
d.Height = 3
Echo d.Area(), d
' expect: 6 6
Echo d.Scaled(2).Area
' expect: 24
d.Name = "front"
Echo d.Name, d.Reveal()
' expect: FRONT 46

' Is compares references; Nothing is no instance.
Dim e
Set e = d
Echo e Is d, d Is Nothing, Nothing Is Nothing
' expect: True False True
Set e = Nothing
Echo "still alive"
' expect: still alive
Set d = Nothing
' expect: terminate FRONT
Echo "after"
' expect: after

' With on an object, and members through Me.
Class Counter
    Public Count
    Public Sub Add(n)
        Count = Count + n
    End Sub
    Public Sub Twice(n)
        Me.Add n
        Add n
    End Sub
End Class
Dim c
Set c = New Counter
With c
    .Count = 1
    .Twice 5
    Echo .Count
    ' expect: 11
End With

' A ByRef argument of a method is the caller's variable.
Class Swapper
    Public Sub Swap(a, b)
        Dim t
        t = a: a = b: b = t
    End Sub
End Class
Dim x, y, s
x = 1: y = 2
Set s = New Swapper
s.Swap x, y
Echo x, y
' expect: 2 1

' A procedure's locals end with it.
Sub UseOne()
    Dim local
    Set local = New Door
    local.Name = "local"
End Sub
UseOne
' expect: init Door
' expect: terminate LOCAL
Echo "back"
' expect: back

' Property Set, and an array field.
Class Holder
    Private mItem
    Public List(2)
    Public Property Set Item(o)
        Set mItem = o
    End Property
    Public Property Get Item()
        Set Item = mItem
    End Property
End Class
Dim h
Set h = New Holder
Set h.Item = c
h.List(1) = "one"
Echo h.Item.Count, h.List(1), UBound(h.List)
' expect: 11 one 2

' Errors: private members, unknown classes, an unqualified member outside With.
On Error Resume Next
Dim z
Set z = New Door
' expect: init Door
Echo z Is Nothing
' expect: False
z.Secret
Echo Err.Number
' expect: 438
Err.Clear
Set z = New NoSuchClass
Echo Err.Number
' expect: 506
Err.Clear
Dim q
q = .Width
Echo Err.Number
' expect: 505
Err.Clear
Set z = Nothing
' expect: terminate unnamed

' A default property with an index, read and assigned through the object itself; Exit Property.
Class List
    Private items(3)
    Public Default Property Get Item(i)
        If IsEmpty(items(i)) Then
            Item = "none"
            Exit Property
        End If
        Item = items(i)
    End Property
    Public Property Let Item(i, v)
        items(i) = v
    End Property
End Class
Dim l
Set l = New List
l(1) = "one"
l.Item(2) = "two"
Echo l(1), l.Item(2), l(3)
' expect: one two none

' A class on one line.
Class Tiny: Public v: End Class
Dim t: Set t = New Tiny: t.v = 1: Echo TypeName(t), t.v
' expect: Tiny 1
