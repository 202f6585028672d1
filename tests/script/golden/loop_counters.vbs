' For counters keep their kind while they fit: an Integer stepping by an Integer stays an Integer,
' a Long stepping by a whole number stays a Long, and either widens once past its limit.
Dim i, t

Function Kinds(first, last, stepBy)
    Dim k, s
    For k = first To last Step stepBy
        s = s & TypeName(k) & " "
    Next
    Kinds = Trim(s)
End Function

Echo Kinds(32766, 32768, 1)
' expect: Integer Integer Long
Echo Kinds(-32767, -32769, -1)
' expect: Integer Integer Long
Echo Kinds(2147483646, 2147483648, 1)
' expect: Long Long Double
Echo Kinds(-2147483647, -2147483649, -1)
' expect: Long Long Double
Echo Kinds(1, 3, CLng(2))
' expect: Integer Long
Echo Kinds(CLng(5), 1, -2)
' expect: Long Long Long
Echo Kinds(CLng(1), 2, 0.5)
' expect: Long Double Double
Echo Kinds(CByte(1), 3, 1)
' expect: Byte Integer Integer

t = 0
For i = 2147483640 To 2147483647
    t = t + 1
Next
Echo t & " " & TypeName(i) & " " & i
' expect: 8 Double 2147483648

' A counter the body changes to another kind goes on as that kind; a whole counter meets an end
' that is no whole number.
Function Turns(last, changeAt, changeTo)
    Dim k, s
    For k = 1 To last
        If k = changeAt Then k = changeTo
        s = s & TypeName(k) & k & " "
    Next
    Turns = Trim(s) & " / " & TypeName(k) & k
End Function

Echo Turns(10, 3, 7.5)
' expect: Integer1 Integer2 Double7.5 Double8.5 Double9.5 / Double10.5
Echo Turns(5, 2, "4")
' expect: Integer1 String4 Double5 / Double6
Echo Turns(3.5, 0, 0)
' expect: Integer1 Integer2 Integer3 / Integer4
Echo Turns(CLng(3), 2, CLng(40000))
' expect: Integer1 Long40000 / Long40001
