#pragma once
// Writes a recordset to a new workbook with a title block: on the first sheet, title lines in rows
// 1 to 5 (bold, 12 points, white on red, merged over the recordset's columns; centred on row 1,
// left on the others), the field names in row 8 (bold, centred, white on red, in the normal size), and the
// rows from row 9, filled with RGB 122, 205, 246. Column widths and number formats follow the fields' types.
// An existing file of the name is replaced.
#include <QString>
#include <QStringList>

#include "ado/Recordset.h"

class LivroRecordset {
  public:
    // Raises vb::Error (number 1004, source "pGravaLivroExcel") when the workbook cannot be written.
    static void Grava(const QStringList& nomesFolhas, const QStringList& titulos, ado::Recordset& rs,
                      const QString& ficheiro);
};
