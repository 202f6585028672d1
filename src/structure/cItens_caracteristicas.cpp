// The characteristics walk: the characteristics directly below each top-level line (those with
// children), each followed by every characteristic and option below it, in tree order.
#include "ado/Recordset.h"
#include "structure/cItem.h"
#include "structure/cItens.h"

bool cItens::Caracteristicas(ado::Recordset& rsCaract) {
    ProcuraRaiz();
    ctl::Node& oFirst = Item(int{m_iRaiz}).FirstSibling();
    const int iFirst = oFirst.Index();
    int iCurrent = iFirst;
    if (oFirst.Children() > 0) PercorreCaracteristicas(iFirst, rsCaract);
    while (Item(iFirst).LastSibling().Index() != iCurrent) {
        ctl::Node& oNext = *Item(iCurrent).Next();
        if (oNext.Children() > 0) PercorreCaracteristicas(oNext.Index(), rsCaract);
        iCurrent = oNext.Index();
    }
    return true;
}

void cItens::PercorreCaracteristicas(int iIndex, ado::Recordset& rsCaract) {
    ctl::Node& oLine = Item(iIndex);
    ctl::Node* oChild = &oLine.Child()->FirstSibling();
    const int n = oLine.Children();
    for (int k = 1; k <= n; ++k) {
        const std::shared_ptr<cItem> oItem = PedeItem(oChild->Key());
        // Both conditions are evaluated, so a missing line fails even without children.
        const bool bCaracteristica = Usa(oItem).Tipo() == QStringLiteral("CT");
        if (oChild->Children() > 0 && bCaracteristica) {
            EscreveCaracteristica(*oItem, rsCaract);
            PercorreOpcoes(oChild->Index(), rsCaract);
        }
        if (k != oLine.Children()) oChild = oChild->Next();
    }
}

void cItens::PercorreOpcoes(int iIndex, ado::Recordset& rsCaract) {
    ctl::Node& oLine = Item(iIndex);
    ctl::Node* oChild = &oLine.Child()->FirstSibling();
    const int n = oLine.Children();
    for (int k = 1; k <= n; ++k) {
        const std::shared_ptr<cItem> oItem = PedeItem(oChild->Key());
        EscreveCaracteristica(Usa(oItem), rsCaract);
        if (oChild->Children() > 0) PercorreOpcoes(oChild->Index(), rsCaract);
        if (k != oLine.Children()) oChild = oChild->Next();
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
