#pragma once
// The editor grid on screen: a table model over the headless grid that a host puts in a
// QTableView. It shows the grid's shown columns with their captions and header pictures, the
// cells' texts and pictures (from the image list the grid is bound to), and the cells' indent;
// locked columns and picture columns are read-only. While the grid does not repaint, the model
// tells the view nothing; it shows the changes once the grid repaints again.
#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

#include "structure/GrelhaUI.h"

namespace editor {

class GrelhaEditorModel : public QAbstractTableModel, private ctl::GrelhaUIEvents {
    Q_OBJECT
  public:
    // The indent of a cell's text (the grid's unit: pixels), and a column's width (-1 the default).
    static constexpr int RecuoRole = Qt::UserRole + 1;
    static constexpr int LarguraRole = Qt::UserRole + 2;

    explicit GrelhaEditorModel(ctl::GrelhaUI& grelha, QObject* parent = nullptr);
    ~GrelhaEditorModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes a typed value into the grid cell: a number in a number column, a text elsewhere.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const ctl::GrelhaUI& Grelha() const { return grelha_; }
    // The grid's column (from 1) shown in a view column (from 0).
    int32_t ColunaDaGrelha(int coluna) const { return colunas_.at(static_cast<size_t>(coluna)); }

  private:
    void CelulaAlterada(int32_t lLinha, int32_t lColuna) override;
    void GrelhaAlterada() override;
    void Retoma();  // takes the grid's rows and shown columns
    QIcon Icone(int32_t lImagem) const;
    bool NaGrelha(const QModelIndex& index) const;

    ctl::GrelhaUI& grelha_;
    int linhas_ = 0;
    std::vector<int32_t> colunas_;
};

}  // namespace editor
