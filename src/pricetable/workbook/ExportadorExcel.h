#pragma once
// Writes a grid's table to an Office Open XML workbook: the captions in the first row, then one row
// per row of the recordset (its filter not looked at); amounts as numbers in their column's number
// format, texts as texts. The columns are the grid's, one per field in the fields' order.
#include <QString>

#include "ado/Recordset.h"
#include "pricetable/ColunaGrelha.h"

class ExportadorExcel {
  public:
    // A recordset of nullptr gives the captions alone.
    ExportadorExcel(ado::RecordsetRef rs, ColunasGrelha colunas)
        : rs_(std::move(rs)), colunas_(std::move(colunas)) {}
    // Raises vb::Error (source "ExportaExcel") when the workbook cannot be written.
    void Grava(const QString& fileName) const;

  private:
    int Linhas() const;
    vb::Variant Valor(int linha, int coluna) const;
    bool Numerica(int coluna) const;

    ado::RecordsetRef rs_;
    ColunasGrelha colunas_;
};
