' Inspection and array built-ins.

Dim e, arr, grid(2, 4)
Echo TypeName(e), TypeName(Null), TypeName(1), TypeName(100000), TypeName(1.5), TypeName("x"), TypeName(True), TypeName(Nothing)
' expect: Empty Null Integer Long Double String Boolean Nothing
Echo VarType(e), VarType(Null), VarType(1), VarType(100000), VarType(1.5), VarType("x"), VarType(True), VarType(Array())
' expect: 0 1 2 3 5 8 11 8204
Echo VarType(CCur(1)) = vbCurrency, VarType(CByte(1)) = vbByte, VarType(Now) = vbDate, VarType(CSng(1)) = vbSingle
' expect: True True True True

Echo IsEmpty(e), IsEmpty(""), IsNull(Null), IsNull(e), IsArray(Array()), IsArray("a"), IsObject(Nothing), IsObject(1)
' expect: True False True False True False True False
Echo IsNumeric("12"), IsNumeric("x"), IsNumeric(Null), IsNumeric(e), IsDate("2024-01-31"), IsDate("x")
' expect: True False False True True False

arr = Array(1, "b", Null)
Echo LBound(arr), UBound(arr), arr(1), UBound(Array())
' expect: 0 2 b -1
Echo UBound(grid), UBound(grid, 1), UBound(grid, 2), LBound(grid, 2)
' expect: 2 2 4 0

Dim names, kept
names = Array("Porta", "porta seccionada", "Mola")
kept = Filter(names, "porta")
Echo UBound(kept), kept(0)
' expect: 0 porta seccionada
Echo Join(Filter(names, "porta", True, vbTextCompare), "|"), Join(Filter(names, "porta", False), "|")
' expect: Porta|porta seccionada Porta|Mola
Echo UBound(Filter(names, "xyz"))
' expect: -1

On Error Resume Next
Dim x
x = UBound(grid, 3)
Echo Err.Number
' expect: 9
Err.Clear
x = UBound("a")
Echo Err.Number
' expect: 13
