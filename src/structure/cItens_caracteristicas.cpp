// The characteristics walk: the characteristics directly below each top-level line (those with
// children), each followed by every characteristic and option below it, in tree order.
#include "ado/Recordset.h"
#include "structure/cItem.h"
#include "structure/cItens.h"

bool cItens::Caracteristicas(ado::Recordset& rsCaract) {
    for (ctl::Node* oLine = &PrimeiroDoTopo(); oLine; oLine = oLine->Next())
        if (oLine->Children() > 0) PercorreCaracteristicas(*oLine, rsCaract);
    return true;
}

void cItens::PercorreCaracteristicas(ctl::Node& oLine, ado::Recordset& rsCaract) {
    for (ctl::Node* oChild = oLine.Child(); oChild; oChild = oChild->Next()) {
        const std::shared_ptr<cItem> oItem = PedeItem(oChild->Key());
        // The type is read first, so a missing line fails even without children.
        const bool bCaracteristica = Usa(oItem).Tipo() == QStringLiteral("CT");
        if (oChild->Children() > 0 && bCaracteristica) {
            EscreveCaracteristica(*oItem, rsCaract);
            PercorreOpcoes(*oChild, rsCaract);
        }
    }
}

void cItens::PercorreOpcoes(ctl::Node& oLine, ado::Recordset& rsCaract) {
    for (ctl::Node* oChild = oLine.Child(); oChild; oChild = oChild->Next()) {
        EscreveCaracteristica(Usa(PedeItem(oChild->Key())), rsCaract);
        if (oChild->Children() > 0) PercorreOpcoes(*oChild, rsCaract);
    }
}

void cItens::EscreveCaracteristica(const cItem& oItem, ado::Recordset& rsCaract) {
    if (oItem.Tipo() != QStringLiteral("OP") && oItem.Tipo() != QStringLiteral("CT")) return;
    rsCaract.AddNew();
    rsCaract.SetValue("Id", oItem.Id());
    rsCaract.SetValue("Grupo", oItem.Grupo());
    rsCaract.SetValue("Ordem", oItem.Ordem());
    rsCaract.SetValue("Artigo", oItem.Tipo());
    rsCaract.SetValue("Nome", oItem.Descricao());
    rsCaract.SetValue("Unidades", oItem.Unidades());
    rsCaract.SetValue("Quantidade", oItem.Quantidade());
    rsCaract.SetValue("Obrigatorio", oItem.Obrigatorio());
    rsCaract.Update();
}
