#pragma once
// The pictures of the editor grid, drawn for this program: one per key of the image list.
#include <QIcon>
#include <QString>

namespace ctl {
class ListaImagensUI;
}

namespace editor {

// Fills an image list with the editor's pictures, every key the editor grid uses, in their order.
void CarregaImagensEditor(ctl::ListaImagensUI& lista);

// The picture that a source of the image list names: one of ours ("velmora:" and its key), or a
// file or resource path. A null icon when there is none.
QIcon IconeDaFonte(const QString& sFonte);

}  // namespace editor
