#include "pricetable/windows/MapaAnalise.h"

namespace windows {

// The analysis map window is not part of the program yet: the button opens nothing.
void AbreMapaAnalise(QWidget* owner, const DadosMapaAnalise& dados) {
    (void)owner;
    (void)dados;
}

}  // namespace windows
