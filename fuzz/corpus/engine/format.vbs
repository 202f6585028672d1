x = FormatNumber(1234.5678, 2) & FormatPercent(0.25) & FormatCurrency(-3)
d = DateAdd("m", 1, #2024-01-31#)
