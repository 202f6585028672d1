#pragma once
// A door whose sheet has articles, a descriptor, an article the ERP lacks, a characteristic with
// two options and an assembly kit; a quote of it (series "A", 2026, number 15, door group 1) with
// options, and a manufacturing order of it (series "A", "2026", number 7, quantity 5).
#include <QStringList>

#include "FichaTeste.h"
#include "runtime/UiServices.h"

class PortaTeste : public FichaTeste {
  protected:
    void SetUp() override;

    // A quote line: Tipo 0 is the door line; the others name a characteristic and an option.
    void InsereLinhaOrcamento(int numero, int grupo, int tipo, const QString& artigo,
                              const vb::Variant& caraId, const vb::Variant& opId, double qtdUnitaria);
    void InsereOrdem(int numero, const QString& artigo, double qtd);

    // The Id of every row that the recordset presents, from its first.
    static QStringList Ids(ado::Recordset& rs, const char* campo = "Id");

    vb::ScopedRecordingUi ui;
};
