' The RegExp object: Pattern, IgnoreCase, Global, Multiline, Test, Replace, Execute.
Dim re, matches, m, s
Set re = New RegExp
Echo TypeName(re), re.Pattern = "", re.IgnoreCase, re.Global, re.Multiline
' expect: IRegExp2 True False False False

re.Pattern = "(\d+)x(\d+)"
Echo re.Test("porta 2400x2100 mm"), re.Test("sem medidas")
' expect: True False
Set matches = re.Execute("2400x2100 e 900x2000")
Echo TypeName(matches), matches.Count
' expect: IMatchCollection2 1
re.Global = True
Set matches = re.Execute("2400x2100 e 900x2000")
Echo matches.Count, matches(1).Value, matches(1).FirstIndex, matches(1).Length
' expect: 2 900x2000 12 8
Set m = matches.Item(0)
Echo TypeName(m), m, m.SubMatches.Count, m.SubMatches(0), m.SubMatches(1), TypeName(m.SubMatches)
' expect: IMatch2 2400x2100 2 2400 2100 ISubMatches
For Each m In matches
    Echo m.SubMatches(0) * m.SubMatches(1)
Next
' expect: 5040000
' expect: 1800000

' Replace: $1, $&, $$, and Global.
Echo re.Replace("2400x2100", "$2 por $1 ($&) $$")
' expect: 2100 por 2400 (2400x2100) $
re.Pattern = "a"
Echo re.Replace("banana", "o")
' expect: bonono
re.Global = False
Echo re.Replace("banana", "o")
' expect: bonana

' IgnoreCase and Multiline; $ is the very end without Multiline.
re.Pattern = "^porta$"
re.IgnoreCase = True
Echo re.Test("PORTA"), re.Test("x" & vbLf & "Porta"), re.Test("porta" & vbLf)
' expect: True False False
re.Multiline = True
Echo re.Test("x" & vbLf & "Porta")
' expect: True

' ECMAScript forms: \u, a group that took no part, an empty match, lazy quantifiers.
re.Multiline = False
re.IgnoreCase = False
re.Global = True
re.Pattern = "\u0041(b)?"
Set m = re.Execute("A")(0)
Echo m.Value, IsEmpty(m.SubMatches(0))
' expect: A True
re.Pattern = "x*"
Echo re.Execute("abc").Count, re.Replace("abc", "-")
' expect: 4 -a-b-c-
re.Pattern = "<.+?>"
Echo re.Execute("<a><b>")(0)
' expect: <a>

' A replacement that is no text is written as OLE Automation writes it: True is -1.
re.Pattern = "\[([^\[]+)\]"
Echo re.Replace("- [test] -", True), re.Replace("- [test] -", False), re.Replace("- [test] -", 6)
' expect: - -1 - - 0 - - 6 -

' A surrogate without its partner is one more character of the text: found, matched and given back as it is.
re.Pattern = "a(.)"
Echo re.Test(ChrW(&HD800) & "ab"), re.Test("a" & ChrW(&HDC00))
' expect: True True
Set matches = re.Execute("xa" & ChrW(&HDC00) & "ya" & ChrW(&HD83D) & ChrW(&HDE00))
Echo matches.Count, matches(0).FirstIndex, Hex(AscW(matches(0).SubMatches(0))), matches(0).Length, matches(1).FirstIndex, matches(1).Length
' expect: 2 1 DC00 2 4 3
s = re.Replace("a" & ChrW(&HD800) & "a", "[$1$&]")
Echo Len(s), Hex(AscW(Mid(s, 2, 1))), Hex(AscW(Mid(s, 4, 1))), Mid(s, 6)
' expect: 6 D800 D800 a
re.Pattern = ""
Echo re.Execute(ChrW(&HD800) & "b").Count
' expect: 3

' A pattern that is no regular expression.
On Error Resume Next
re.Pattern = "(abc"
s = re.Test("abc")
Echo Err.Number
' expect: 5020
Err.Clear
re.Pattern = "a**"  ' a quantifier with nothing to repeat
s = re.Test("abc")
Echo Err.Number
' expect: 5018
