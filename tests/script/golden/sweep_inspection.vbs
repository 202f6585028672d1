' Inspection and array built-ins over every kind of argument: the VarType and value of each result, or its error.
' uses: support/sweep.vbs

' The Is... functions give a Boolean; TypeName names the kind and VarType gives its number, Integer.
Sweep "IsArray(?)", "11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False"
Sweep "IsDate(?)", "11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 True | 11 True | 11 False"
Sweep "IsEmpty(?)", "11 True | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False"
Sweep "IsNull(?)", "11 False | 11 True | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False"
Sweep "IsNumeric(?)", "11 True | 11 False | 11 True | 11 True | 11 True | 11 True | 11 True | 11 True | 11 True | 11 False | 11 True | 11 False"
Sweep "IsObject(?)", "11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False | 11 False"
Sweep "TypeName(?)", "8 Empty | 8 Null | 8 Boolean | 8 Byte | 8 Integer | 8 Long | 8 Single | 8 Double | 8 Currency | 8 Date | 8 String | 8 String"
Sweep "VarType(?)", "2 0 | 2 1 | 2 11 | 2 17 | 2 2 | 2 3 | 2 4 | 2 5 | 2 6 | 2 7 | 2 8 | 2 8"
Check "IsDate(""4"")", "11 False"
Check "IsDate(""1/2/2000"")", "11 True"
Check "IsNumeric(""&H10"")", "11 True"
Check "IsNumeric("" 12 "")", "11 True"
Check "IsNumeric("""")", "11 False"
Check "IsObject(Nothing)", "11 True"
Check "TypeName(Nothing)", "8 Nothing"
Check "VarType(Array())", "2 8204"
Check "TypeName(Array())", "8 Variant()"

' Array keeps each element's kind; LBound and UBound are Longs, the dimension a rounded Long (9 outside the array).
Sweep "UBound(Array(?))", "3 0 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0 | 3 0"
Sweep "VarType(Array(?)(0))", "2 0 | 2 1 | 2 11 | 2 17 | 2 2 | 2 3 | 2 4 | 2 5 | 2 6 | 2 7 | 2 8 | 2 8"
Sweep "LBound(?)", "error 13 | error 13 | error 13 | error 13 | error 13 | error 13 | error 13 | error 13 | error 13 | error 13 | error 13 | error 13"
Dim grid(2, 4)
Check "UBound(grid, CByte(2))", "3 4"
Check "UBound(grid, CSng(1.5))", "3 4"
Check "UBound(grid, CDbl(2.5))", "3 4"
Check "UBound(grid, CCur(1.5))", "3 4"
Check "UBound(grid, ""2"")", "3 4"
Check "LBound(grid, 2)", "3 0"
Check "UBound(grid, True)", "error 9"
Check "UBound(grid, Empty)", "error 9"
Check "UBound(grid, 3)", "error 9"
Check "UBound(grid, Null)", "error 94"
Check "UBound(grid, ""x"")", "error 13"
Check "UBound(Array())", "3 -1"
Check "LBound(Array())", "3 0"

Dim last
last = UBound(Array(), 2)
' expect error: 9
