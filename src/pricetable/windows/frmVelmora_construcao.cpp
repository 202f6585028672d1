// Atualizar: the price-table build of the chosen selection, shown in the grid.
#include "pricetable/windows/frmVelmora.h"

#include <QPushButton>

namespace windows {

void frmVelmora::btAtual_Click() {}

// While a build runs the window stays responsive, but the commands that would start a second
// build or work on the table being built are held back.
void frmVelmora::ConstrucaoEmCurso(bool emCurso) {
    construindo_ = emCurso;
    btAtual_->setEnabled(!emCurso);
    btCancelar_->setEnabled(!emCurso);
}

}  // namespace windows
