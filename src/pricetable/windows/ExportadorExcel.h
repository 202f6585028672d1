#pragma once
// Writes a grid's table to an Office Open XML workbook: the captions in the first row, then one row
// per table row; amounts as numbers in the column's number format, texts as texts.
#include <QString>

namespace windows {

class RecordsetModel;

class ExportadorExcel {
  public:
    explicit ExportadorExcel(const RecordsetModel& model) : model_(model) {}
    // Raises vb::Error (source "ExportaExcel") when the workbook cannot be written.
    void Grava(const QString& fileName) const;

  private:
    const RecordsetModel& model_;
};

}  // namespace windows
