' Literal forms and letter case in names.
Echo &HFF, &HFFFF, &H7FFFFFFF, &O17, &10
' expect: 255 -1 2147483647 15 8
Echo 1E3, 1.5E-3, .5, 2.50
' expect: 1000 0.0015 0.5 2.5
Echo "say ""hi""", "", Len("""")
' expect: say "hi"  1
Echo Year(#1/31/2024#), Month(#1/31/2024#), Day(#1/31/2024#)
' expect: 2024 1 31
Echo Year(#2023-12-25#), Hour(#1/31/2024 10:30:00 PM#), Minute(#10:45#)
' expect: 2023 22 45
Echo TypeName(1), TypeName(32768), TypeName(2147483648), TypeName(1.0)
' expect: Integer Long Double Double
Echo TypeName(""), TypeName(True), TypeName(Empty), TypeName(Null), TypeName(Nothing), TypeName(#1/1/2000#)
' expect: String Boolean Empty Null Nothing Date
Echo True, False, -True
' expect: True False 1

' Names are compared without regard to letter case.
DIM MixedCase
mixedcase = 3
Echo MIXEDCASE, mIxEdCaSe + 1
' expect: 3 4
Const Limit = 10, Greeting = "hello", Negative = -2.5
Echo limit, GREETING, Negative
' expect: 10 hello -2.5
