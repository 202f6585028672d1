' A surrogate without its partner in a pattern: it finds the same lone surrogate in the text, read
' back from the text as it is; two escapes that make a pair find the pair.

Dim re, matches, s, lone, pair
Set re = New RegExp
re.Global = True
lone = ChrW(&HD800)
pair = ChrW(&HD83D) & ChrW(&HDE00)

re.Pattern = lone
Echo re.Test("a" & lone & "b"), re.Test("ab"), re.Test(pair)
' expect: True False False
Set matches = re.Execute("x" & lone & "y" & lone)
Echo matches.Count, matches(0).FirstIndex, matches(0).Length, Hex(AscW(matches(0).Value)), matches(1).FirstIndex
' expect: 2 1 1 D800 3

' The same by escapes, inside groups, classes and ranges, with quantifiers and ignoring case.
re.Pattern = "a\uD800+(b)"
Set matches = re.Execute("-a" & lone & lone & "b-")
Echo matches.Count, matches(0).FirstIndex, matches(0).Length, matches(0).SubMatches(0)
' expect: 1 1 4 b
re.Pattern = "(" & ChrW(&HDC00) & ")"
Set matches = re.Execute("q" & ChrW(&HDC00))
Echo matches.Count, Hex(AscW(matches(0).SubMatches(0)))
' expect: 1 DC00
re.Pattern = "[\uD800x]"
Echo re.Execute("x" & lone & "y").Count, re.Test("y")
' expect: 2 False
re.Pattern = "[\uD800-\uDBFF]"
Echo re.Test(lone), re.Test("a"), re.Test(pair)
' expect: True False False
re.Pattern = "^[a-\uDFFF]+$"
Echo re.Test("abc" & lone), re.Test("a" & ChrW(&HE000)), re.Test("a" & ChrW(&HD7FF))
' expect: True False True
re.Pattern = "[^" & lone & "]"
Echo re.Execute(lone & "a" & lone).Count
' expect: 1
re.IgnoreCase = True
re.Pattern = "A" & lone
Echo re.Test("a" & lone), re.Test("a")
' expect: True False
re.IgnoreCase = False

' Two escapes that make a surrogate pair are its one character.
re.Pattern = "\uD83D\uDE00"
Set matches = re.Execute("a" & pair & "b")
Echo matches.Count, matches(0).FirstIndex, matches(0).Length, re.Test(ChrW(&HD83D)), re.Test(ChrW(&HDE00))
' expect: 1 1 2 False False
re.Pattern = "\uD83Dx"
Echo re.Test(ChrW(&HD83D) & "x"), re.Test(pair & "x")
' expect: True False

' Replace puts back the text's own units around and in the matches.
re.Pattern = "(.)" & lone
s = re.Replace("ab" & lone & "c", "[$1$&]")
Echo Len(s), Left(s, 4), Hex(AscW(Mid(s, 5, 1))), Right(s, 2)
' expect: 7 a[bb D800 ]c
