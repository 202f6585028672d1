#include "pricetable/windows/GrelhaDados.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "pricetable/Twips.h"
#include "pricetable/workbook/ExportadorExcel.h"

namespace windows {

class GrelhaDados::EditDelegate : public QStyledItemDelegate {
  public:
    explicit EditDelegate(GrelhaDados* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        grid_->TerminaEdicao(index, line != nullptr ? line->text() : QString());
    }

  private:
    GrelhaDados* grid_;
};

GrelhaDados::GrelhaDados(QWidget* parent) : QTableView(parent), model_(new RecordsetModel(this)) {
    setModel(model_);
    setItemDelegate(new EditDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void GrelhaDados::DataSource(ado::RecordsetRef recordset) { model_->DataSource(std::move(recordset)); }

void GrelhaDados::Coluna(const ColunaGrelha& coluna) {
    const int column = model_->ColunaDoCampo(coluna.campo);
    if (column < 0) return;
    model_->Caption(column, coluna.caption);
    model_->Formato(column, coluna.formato);
    model_->Tipo(column, coluna.tipo);
    model_->Largura(column, coluna.larguraTwips);
    setColumnWidth(column, Pixels(coluna.larguraTwips));
}

void GrelhaDados::Colunas(const ColunasGrelha& colunas) {
    for (const ColunaGrelha& coluna : colunas) Coluna(coluna);
}

void GrelhaDados::CoresAlternadas(const QColor& first, const QColor& second) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, first);
    colours.setColor(QPalette::AlternateBase, second);
    setPalette(colours);
    setAlternatingRowColors(true);
}

void GrelhaDados::Cell(int32_t row, int32_t col, const vb::Variant& value) {
    model_->Value(row, col, value);
    if (editing_.isValid() && editing_.row() == row && editing_.column() == col) editedByCheck_ = true;
}

// A box that the check shows takes the focus from the editor, which commits the edit once more:
// that second commit is the same edit and is ignored.
void GrelhaDados::TerminaEdicao(const QModelIndex& index, const QString& text) {
    if (editing_.isValid()) return;
    bool cancel = false;
    editText_ = text;
    editing_ = index;
    editedByCheck_ = false;
    try {
        if (listener_ != nullptr)
            listener_->ValidateEdit(index.row(), index.column(), vb::Variant(text), cancel);
    } catch (...) {
        editing_ = {};
        throw;
    }
    editing_ = {};
    if (!cancel && !editedByCheck_) model_->setData(index, text, Qt::EditRole);
}

void GrelhaDados::ExportaExcel(const QString& fileName) const {
    ExportadorExcel(model_->DataSource(), model_->Colunas()).Grava(fileName);
}

}  // namespace windows
