#include "pricetable/windows/MapaAnalise.h"

#include "pricetable/windows/frmMapaAnalise.h"

namespace windows {

void AbreMapaAnalise(QWidget* owner, const DadosMapaAnalise& dados) {
    frmMapaAnalise mapa(owner);
    mapa.mybd = dados.mybd;
    mapa.rsValores = dados.rsValores;
    mapa.Margem = dados.Margem;
    mapa.sGrupo = dados.sGrupo;
    mapa.sFamilia = dados.sFamilia;
    mapa.sSubFamilia = dados.sSubFamilia;
    mapa.Form_Load();
    mapa.exec();
}

}  // namespace windows
