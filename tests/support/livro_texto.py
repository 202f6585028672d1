# Prints a workbook as text, one line per fact, for comparing workbooks: every sheet's name, merged
# ranges, column widths, and every cell of its used range with its value and format. A second
# argument, when given, is replaced by "<data>" wherever a text holds it (today's date).
import copy
import re
import sys
import zipfile

import openpyxl
from openpyxl.cell.cell import Cell, MergedCell

livro = openpyxl.load_workbook(sys.argv[1])
data = sys.argv[2] if len(sys.argv) > 2 else None


def cor(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else "-"


def valor(v):
    if isinstance(v, str):
        return repr(v.replace(data, "<data>") if data else v)
    return repr(v)


def estilos(n):
    """The style index of every cell of sheet n as the file holds it (openpyxl drops the styles of
    the merged cells that it reads)."""
    xml = zipfile.ZipFile(sys.argv[1]).read("xl/worksheets/sheet%d.xml" % n).decode()
    return {c: int(s) for c, s in re.findall(r'<c r="([A-Z]+[0-9]+)" s="([0-9]+)"', xml)}


def com_estilo(folha, c, indices):
    if not isinstance(c, MergedCell) or c.coordinate not in indices:
        return c
    celula = Cell(folha)
    celula._style = copy.copy(livro._cell_styles[indices[c.coordinate]])
    return celula


for n, folha in enumerate(livro.worksheets, 1):
    indices = estilos(n)
    print("sheet", repr(folha.title), folha.dimensions)
    for intervalo in sorted(str(r) for r in folha.merged_cells.ranges):
        print("merged", intervalo)
    for letra, dim in sorted(folha.column_dimensions.items()):
        print("width", letra, dim.min, dim.max, round(dim.width or 0, 2))
    for linha in folha.iter_rows():
        for c in linha:
            coordenada, conteudo = c.coordinate, c.value
            c = com_estilo(folha, c, indices)
            f = c.font
            preenchimento = cor(c.fill.fgColor) if c.fill.fill_type == "solid" else "-"
            print(coordenada, valor(conteudo), "bold" if f.b else "-", f.sz, cor(f.color), preenchimento,
                  c.alignment.horizontal or "-", repr(c.number_format))
