#include "pricetable/windows/RecordsetModel.h"

#include "ado/ValueCoercion.h"
#include "pricetable/ColunaGrelha.h"
#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace windows {

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::DataSource(ado::RecordsetRef recordset) {
    beginResetModel();
    recordset_ = std::move(recordset);
    columns_.clear();
    if (recordset_ != nullptr) {
        const ado::RowStore& store = *recordset_->Store();
        for (int field = 0; field < store.FieldCount(); ++field)
            columns_.push_back(
                {store.FieldAt(field).name, store.FieldAt(field).name, vb::VarType::Empty, 0, {}});
    }
    endResetModel();
}

int RecordsetModel::ColunaDoCampo(const QString& fieldName) const {
    return recordset_ == nullptr ? -1 : recordset_->Store()->FieldIndex(fieldName);
}

void RecordsetModel::Caption(int column, const QString& caption) {
    columns_.at(static_cast<size_t>(column)).caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString RecordsetModel::Caption(int column) const { return columns_.at(static_cast<size_t>(column)).caption; }

void RecordsetModel::Formato(int column, const QString& format) {
    columns_.at(static_cast<size_t>(column)).formato = format;
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

QString RecordsetModel::Formato(int column) const { return columns_.at(static_cast<size_t>(column)).formato; }

vb::Variant RecordsetModel::Value(int row, int column) const {
    return recordset_->Store()->Value(row, column);
}

void RecordsetModel::Value(int row, int column, const vb::Variant& value) {
    ado::RowStore& store = *recordset_->Store();
    store.SetValue(row, column, ado::CoerceToType(store.FieldAt(column).type, value));
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

QString RecordsetModel::Texto(int row, int column) const {
    const vb::Variant value = Value(row, column);
    if (value.IsNull() || value.IsEmpty()) return {};
    if (Formato(column) == ColunaGrelha::MascaraMoeda) return vb::FormatMask(vb::CCur(value));
    return vb::CStr(value);
}

bool RecordsetModel::Numerico(int column) const {
    return columns_.at(static_cast<size_t>(column)).Numerica(recordset_->Store()->FieldAt(column).type);
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || recordset_ == nullptr ? 0 : recordset_->Store()->RowCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return Texto(index.row(), index.column());
        case Qt::EditRole: {
            const vb::Variant value = Value(index.row(), index.column());
            return value.IsNull() || value.IsEmpty() ? QString() : vb::CStr(value);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue((Numerico(index.column()) ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        default:
            return {};
    }
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    try {
        Value(index.row(), index.column(), vb::Variant(value.toString()));
    } catch (const vb::Error&) {
        return false;  // a text that the field's type does not take leaves the cell as it was
    }
    return true;
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section < columnCount() ? Caption(section) : QVariant();
    return section + 1;
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

}  // namespace windows
