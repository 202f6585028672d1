#pragma once
// The launch of the analysis map from the main window: what the map receives, and the one
// function that creates it, shows it modally and releases it when it closes.
#include <QString>
#include <memory>

#include "ado/Recordset.h"
#include "ado/SessaoDados.h"
#include "runtime/Currency.h"

class QWidget;

namespace windows {

struct DadosMapaAnalise {
    std::shared_ptr<ado::SessaoDados> mybd;
    ado::RecordsetRef rsValores;
    vb::Currency Margem;
    QString sGrupo;
    QString sFamilia;
    QString sSubFamilia;
};

void AbreMapaAnalise(QWidget* owner, const DadosMapaAnalise& dados);

}  // namespace windows
