#pragma once
// A table model over an in-memory recordset: one row per row of its rows (a filter is not
// looked at), one column per field in the fields' order, with a caption and a number format per
// column. A value written to a cell is converted to the field's type.
#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "ado/Recordset.h"
#include "pricetable/ColunaGrelha.h"

namespace windows {

class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit RecordsetModel(QObject* parent = nullptr);

    // Binds the model to a recordset (nullptr unbinds); captions and formats start from the fields.
    void DataSource(ado::RecordsetRef recordset);
    const ado::RecordsetRef& DataSource() const { return recordset_; }

    // The column of a field, -1 when the recordset has no such field.
    int ColunaDoCampo(const QString& fieldName) const;
    void Caption(int column, const QString& caption);
    QString Caption(int column) const;
    // "" shows the value as text; the amounts' mask (ColunaGrelha::MascaraMoeda) shows it through that mask.
    void Formato(int column, const QString& format);
    QString Formato(int column) const;
    // The kind of value the column shows (text, money, ...); Empty takes the field's own.
    void Tipo(int column, vb::VarType type) { columns_.at(static_cast<size_t>(column)).tipo = type; }
    // The column's width in twips as the grid was told it (0 when never set).
    void Largura(int column, int twips) { columns_.at(static_cast<size_t>(column)).larguraTwips = twips; }
    int Largura(int column) const { return columns_.at(static_cast<size_t>(column)).larguraTwips; }
    // Every column as set up, one per field in the fields' order.
    const ColunasGrelha& Colunas() const { return columns_; }

    // A cell's value, and a new value for it (converted by the field); rows and columns from 0.
    vb::Variant Value(int row, int column) const;
    void Value(int row, int column, const vb::Variant& value);
    // The text that a cell shows.
    QString Texto(int row, int column) const;
    // True for a column whose field holds numbers (shown to the right, exported as numbers).
    bool Numerico(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    ado::RecordsetRef recordset_;
    ColunasGrelha columns_;
};

}  // namespace windows
