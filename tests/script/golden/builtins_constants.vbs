' Predefined constants.

Echo vbCrLf = Chr(13) & Chr(10), vbNewLine = vbCrLf, vbCr = Chr(13), vbLf = Chr(10), vbTab = Chr(9)
' expect: True True True True True
Echo Len(vbNullString), Len(vbNullChar), AscW(vbNullChar)
' expect: 0 1 0
Echo vbEmpty, vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString, vbObject, vbError, vbBoolean, vbVariant, vbByte, vbArray
' expect: 0 1 2 3 4 5 6 7 8 9 10 11 12 17 8192
Echo VarType(Array()) = vbArray + vbVariant, VarType("a") = vbString
' expect: True True
Echo vbBinaryCompare, vbTextCompare, vbUseDefault, vbTrue, vbFalse
' expect: 0 1 -2 -1 0
Echo vbOKOnly, vbOKCancel, vbYesNo, vbCritical, vbQuestion, vbExclamation, vbInformation, vbOK, vbCancel, vbYes, vbNo
' expect: 0 1 4 16 32 48 64 1 2 6 7
Echo vbSunday, vbSaturday, vbUseSystemDayOfWeek, vbFirstJan1, vbFirstFourDays, vbFirstFullWeek
' expect: 1 7 0 1 2 3
Echo vbGeneralDate, vbLongDate, vbShortDate, vbLongTime, vbShortTime
' expect: 0 1 2 3 4
Echo vbRed = RGB(255, 0, 0), vbGreen = RGB(0, 255, 0), vbBlue = RGB(0, 0, 255), vbWhite = &HFFFFFF, vbBlack
' expect: True True True True 0
Echo vbObjectError, Hex(vbObjectError + 1)
' expect: -2147221504 80040001
ok InStr(1, "x" & vbTab & "y", vbTab) = 2, "constants in expressions"
