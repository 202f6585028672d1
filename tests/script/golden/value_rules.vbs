' Result values and subtypes that formulas written for Windows' engine rely on.

' The integer constants are Long.
Echo TypeName(vbSunday), TypeName(vbLong), TypeName(vbOKOnly), TypeName(vbTextCompare), TypeName(vbRed)
' expect: Long Long Long Long Long

' Logic on Empty is Integer; Round keeps Integer for a Boolean.
Echo TypeName(Empty And Empty), Empty And Empty, TypeName(Empty Or True), TypeName(Round(True)), Round(True)
' expect: Integer 0 Integer Integer -1

' Imp beside Null: a decided side gives its bits.
Echo TypeName(CByte(170) Imp Null), CByte(170) Imp Null
' expect: Byte 85
Echo False Imp Null, IsNull(True Imp Null), Null Imp True, IsNull(Null Imp False), IsNull(Null Imp Null)
' expect: True True True True True

' Eval of Null is Null; the bounds of Nothing want an object that is set.
Echo IsNull(Eval(Null))
' expect: True
On Error Resume Next
Dim lowest
lowest = LBound(Nothing)
Echo Err.Number
' expect: 91
Err.Clear
lowest = UBound(Nothing)
Echo Err.Number
' expect: 91
