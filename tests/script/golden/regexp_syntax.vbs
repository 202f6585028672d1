' Regular expressions keep VBScript's (ECMAScript's) syntax where PCRE reads the same pattern
' differently: anchors, the dot, escapes, classes, references to groups and quantifier errors.

Dim re
Set re = New RegExp

' Whether the pattern matches the text.
Function Matches(pattern, text)
    re.Pattern = pattern
    Matches = re.Test(text)
End Function

' The first match, "-" for none.
Function First(pattern, text)
    Dim found
    re.Pattern = pattern
    Set found = re.Execute(text)
    If found.Count = 0 Then First = "-" Else First = found(0).Value
End Function

' The error that the pattern raises, 0 for none.
Function PatternError(pattern)
    On Error Resume Next
    re.Pattern = pattern
    re.Test "x"
    PatternError = Err.Number
End Function

' $ is the end of the text only, ^ its start; with Multiline also beside a line feed or a return.
Echo Matches("a$", "a" & vbLf), Matches("^b", "a" & vbLf & "b"), VarType(Matches("a", "a"))
' expect: False False 11
re.Multiline = True
Echo Matches("a$", "a" & vbLf), Matches("a$", "a" & vbCr & "b"), Matches("^b", "a" & vbCr & "b"), Matches("^b", "ab")
' expect: True True True False
re.Multiline = False

' The dot takes anything but a line feed.
Echo Matches("a.b", "a" & vbLf & "b"), Matches("a.b", "a" & vbCr & "b"), Matches("a.b", "a" & ChrW(&H2028) & "b")
' expect: False True True
Echo Matches("a.b", "a" & ChrW(&H85) & "b"), Matches("a.b", "a" & ChrW(&H2029) & "b")
' expect: True True

' \s is exactly [ \f\n\r\t\v]: no other space of Unicode, inside a class or out; \S is everything else.
Echo Matches("^\s{6}$", " " & vbFormFeed & vbLf & vbCr & vbTab & vbVerticalTab), Matches("^[\s]{6}$", " " & vbFormFeed & vbLf & vbCr & vbTab & vbVerticalTab)
' expect: True True
Echo Matches("\s", ChrW(&HA0)), Matches("\s", ChrW(&H85)), Matches("\s", ChrW(&H2003)), Matches("\s", ChrW(&H2028)), Matches("\s", ChrW(&H3000)), Matches("[\s]", ChrW(&HFEFF))
' expect: False False False False False False
Echo Matches("^\S$", ChrW(&HA0)), Matches("^\S$", ChrW(&H3000)), Matches("^[\S]$", ChrW(&H2003)), Matches("\S", vbCr & vbVerticalTab)
' expect: True True True False

' Escapes: \v is the vertical tab, \uhhhh and \xhh a code, \cX a control; short forms are letters.
Echo Matches("^\v$", Chr(11)), Matches("\v", vbLf), First("\u0041\x42", "xAB"), First("\u00", "u00"), First("\x4", "x4"), First("\x 1", "x 1"), First("\u004g", "u004g")
' expect: True False AB u00 x4 x 1 u004g
Echo Matches("^\cJ$", vbLf), First("\A\Z\q", "AZq"), First("\101", "A"), Len(First("\0", Chr(0))), First("\8", "8")
' expect: True AZq A 1 8

' Classes: [] matches nothing and [^] anything; [\b] is the backspace; "[" and POSIX names are plain.
Echo Matches("a[]", "a"), Len(First("a[^]b", "a" & vbLf & "b")), Matches("[\b]", Chr(8)), Matches("[\b]", "b")
' expect: False 3 True False
Echo Matches("^[[:alpha:]]$", "a]"), Matches("^[[:alpha:]]$", "b]"), First("[\d-z]+", "1-z"), First("[\u0041-\u0043]+", "xABCD")
' expect: True False 1-z ABC

' A reference to a group that has not matched matches the empty text; past the groups it is octal.
Echo First("(a)?b\1", "b"), Matches("(a)|\1b", "b"), First("(x)\1", "xx"), Len(First("(a)\2", "a" & Chr(2)))
' expect: b True xx 2
' A "{" that is no quantifier is itself.
Echo First("a{,3}", "a{,3}"), First("a{2}", "aaa"), First("a{2,}", "aaaa"), First("a{1,2}?", "aaa"), First("{", "{")
' expect: a{,3} aa aaaa a {

' Case is ignored beyond ASCII too.
re.IgnoreCase = True
Echo Matches("ção", "ÇÃO"), First("[a-c]+", "xABC")
' expect: True ABC
re.IgnoreCase = False

' Errors: 5017 syntax, 5018 unexpected quantifier, 5019 expected "]", 5020 expected ")", 5021 range.
Echo PatternError("a)"), PatternError("(?<=a)b"), PatternError("(?i)a"), PatternError("x{2,1}"), PatternError("a\")
' expect: 5017 5017 5017 5017 5017
Echo PatternError("*a"), PatternError("a**"), PatternError("a*+"), PatternError("a|?"), PatternError("^*")
' expect: 5018 5018 5018 5018 5018
Echo PatternError("[abc"), PatternError("(abc"), PatternError("((a)"), PatternError("[z-a]"), PatternError("(a)*?")
' expect: 5019 5020 5020 5021 0

' Replacement texts: $& the match, $` and $' what lies before and after, $$ a dollar, $n a group.
re.Pattern = "(b)(c)?"
Echo re.Replace("abcd", "[$&|$`|$'|$$|$2$1|$3|$10]")
' expect: a[bc|a|d|$|cb|$3|b0]d
re.Global = True
re.Pattern = "x*"
Echo re.Replace("abc", "-"), re.Execute("abc").Count
' expect: -a-b-c- 4
' After an empty match the search goes on one character further, even where a longer match would
' start at the same place.
re.Pattern = "a*?"
Echo re.Replace("aa", "-"), re.Execute("aa").Count, re.Execute("aa")(1).FirstIndex
' expect: -a-a- 3 1
