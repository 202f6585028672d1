#include "structure/editor/VistaGrelhaEditor.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include "structure/editor/GrelhaEditorModel.h"

namespace editor {

namespace {

// Shifts a cell's picture and text right by the cell's indent.
class DelegadoRecuo : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem recuada(option);
        recuada.rect.setLeft(option.rect.left() + index.data(GrelhaEditorModel::RecuoRole).toInt());
        QStyledItemDelegate::paint(painter, recuada, index);
    }
};

void AplicaLarguras(QTableView& vista, const GrelhaEditorModel& modelo) {
    for (int c = 0; c < modelo.columnCount(); ++c) {
        const int largura = modelo.headerData(c, Qt::Horizontal, GrelhaEditorModel::LarguraRole).toInt();
        if (largura > 0) vista.setColumnWidth(c, largura);
    }
}

}  // namespace

void LigaVista(QTableView& vista, GrelhaEditorModel& modelo) {
    vista.setModel(&modelo);
    vista.setItemDelegate(new DelegadoRecuo(&vista));
    const ctl::AspetoGrelha& aspeto = modelo.Grelha().Aspeto();
    vista.setShowGrid(aspeto.MostraLinhas);
    vista.setSelectionBehavior(aspeto.SelecionaLinhaInteira ? QAbstractItemView::SelectRows
                                                            : QAbstractItemView::SelectItems);
    vista.setSelectionMode(aspeto.SelecaoMultipla ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
    vista.setSortingEnabled(aspeto.OrdenaPeloCabecalho);
    vista.horizontalHeader()->setVisible(aspeto.LinhasFixas > 0);
    vista.horizontalHeader()->setMinimumSectionSize(16);  // a picture column is as narrow as the grid says
    AplicaLarguras(vista, modelo);
    QObject::connect(&modelo, &QAbstractItemModel::modelReset, &vista,
                     [&vista, &modelo] { AplicaLarguras(vista, modelo); });
}

}  // namespace editor
