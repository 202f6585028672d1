' GetRef, the byte functions, InputBox and the COM functions that do not exist here.

Function Twice(x)
    Twice = x * 2
End Function
Sub Greet(who)
    Echo "hello", who
End Sub
Dim f, n
Set f = GetRef("Twice")
Echo f(21), TypeName(f), IsObject(f)
' expect: 42 Object True
Set f = GetRef("greet")
Call f("door")
' expect: hello door

' The byte functions count the two bytes of each unit.
Echo LenB("abc"), LenB(""), IsNull(LenB(Null)), TypeName(LenB("a"))
' expect: 6 0 True Long
Echo LeftB("abcd", 4), RightB("abcd", 2), MidB("abcd", 3, 4), MidB("abcd", 5)
' expect: ab d bc cd
Echo AscB("A"), TypeName(AscB("A")), AscB(ChrW(&H141)), ChrB(65) = "A"
' expect: 65 Byte 65 False
Echo InStrB("abcabc", "c"), InStrB(6, "abcabc", "c"), InStrB("abc", "z"), InStrB("abc", "")
' expect: 5 11 0 1

' InputBox: the headless services take the default text.
Echo InputBox("Width?", "Door", "2.5")
' expect: 2.5

On Error Resume Next
Dim o
Set o = CreateObject("Scripting.FileSystemObject")
Echo Err.Number, Err.Description
' expect: 429 ActiveX component can't create object: 'Scripting.FileSystemObject'
Err.Clear
Set o = GetObject(, "Excel.Application")
Echo Err.Number
' expect: 429
Err.Clear
Set f = GetRef("NoSuchProcedure")
Echo Err.Number
' expect: 5
