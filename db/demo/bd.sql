# Fallback database settings of the program (format: docs/configuration.md).
# The embedded demo database, built next to this file.
Definicao1 = SQLite
Definicao2 = local
Definicao3 = Catalogos/velmora_demo.db
Definicao4 =
