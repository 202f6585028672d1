#pragma once
// Stand-in for the data grid of the windows: a table bound to a recordset, columns set up by field
// name, cells read and written by row and column (from 0), the check of a cell edit before the
// grid takes it, and the export to a workbook.
#include <QTableView>
#include <cstdint>

#include "ado/Recordset.h"
#include "pricetable/ColunaGrelha.h"
#include "pricetable/windows/RecordsetModel.h"

namespace windows {

class GrelhaDadosEvents {
  public:
    virtual ~GrelhaDadosEvents() = default;
    // Before an edit of the cell is taken; Cancel refuses it and the cell keeps its value. A value
    // that the handler writes into the edited cell is the one the cell keeps.
    virtual void ValidateEdit(int32_t Row, int32_t Col, const vb::Variant& Value, bool& Cancel) = 0;
};

class GrelhaDados : public QTableView {
    Q_OBJECT
  public:
    explicit GrelhaDados(QWidget* parent = nullptr);

    void Listener(GrelhaDadosEvents* listener) { listener_ = listener; }

    void DataSource(ado::RecordsetRef recordset);
    const ado::RecordsetRef& DataSource() const { return model_->DataSource(); }
    RecordsetModel& Modelo() { return *model_; }

    // The column of a field: caption, kind of value, width in twips and number format; an unknown
    // field is ignored.
    void Coluna(const ColunaGrelha& coluna);
    void Colunas(const ColunasGrelha& colunas);
    void CoresAlternadas(const QColor& first, const QColor& second);

    int32_t Rows() const { return model_->rowCount(); }
    vb::Variant Cell(int32_t row, int32_t col) const { return model_->Value(row, col); }
    void Cell(int32_t row, int32_t col, const vb::Variant& value);
    // The text of the edit in progress (while ValidateEdit runs).
    const QString& EditText() const { return editText_; }

    // Writes the captions and the cells to an Office Open XML workbook; raises vb::Error on failure.
    void ExportaExcel(const QString& fileName) const;

  private:
    class EditDelegate;
    friend class EditDelegate;
    // Runs the check of an edit and, when it passes, stores the typed text unless the check wrote the cell.
    void TerminaEdicao(const QModelIndex& index, const QString& text);

    RecordsetModel* model_;
    GrelhaDadosEvents* listener_ = nullptr;
    QString editText_;
    QModelIndex editing_;
    bool editedByCheck_ = false;
};

}  // namespace windows
