// Copying a saved subtree, of the open product or of another one, into the open sheet.
#include <vector>

#include "runtime/Conversions.h"
#include "structure/cFichaEstrutura.h"
#include "structure/cItem.h"

namespace {

// The item type code of a saved row's type; another text keeps the code of the row before.
int32_t TipoDoCodigo(const QString& sTipo, int32_t iAnterior) {
    if (sTipo == u"OP") return 3;
    if (sTipo == u"CT") return 2;
    if (sTipo == u"SP") return 0;
    if (sTipo == u"AT") return 1;
    return iAnterior;
}

// A copied line: the saved row's stored order and the grid row of its copy.
struct LinhaCopiada {
    QString ordem;
    int32_t linha;
};

}  // namespace

// The saved rows come in stored order, so each one is placed after the line copied just before it:
// as its next sibling, its first child, or the next sibling of the last copied line at its depth.
// A row that cannot be added (the placement takes no line, or a listener cancels) ends the copy
// with False; the lines copied before it stay.
bool cFichaEstrutura::ItemCopiar(const QString& sNome, const QString& sOrdem, int32_t lSelRow,
                                 const QString& sGrupoDest, int32_t Relacao, int32_t Onde) {
    ado::RecordsetRef rs;
    pLoadItem(sNome.isEmpty() ? mvarProduto : sNome, sOrdem, QStringLiteral("ORDEM"), rs);
    const ado::Field fOrdem = rs->Field(QStringLiteral("ORDEM"));
    const ado::Field fTipo = rs->Field(QStringLiteral("Tipo"));
    const bool bKit = sGrupoDest == u"KE";
    std::vector<LinhaCopiada> pilha;
    int32_t iTipo = 0;
    if (rs->RecordCount() > 0) rs->MoveFirst();
    while (!rs->Eof()) {
        iTipo = TipoDoCodigo(vb::CStr(fTipo.Value()), iTipo);
        const std::shared_ptr<cItem> oItem = bKit ? KitEntregaAddNew(Relacao, Onde, lSelRow, iTipo)
                                                  : EstruturaAddNew(Relacao, Onde, lSelRow, iTipo);
        if (!oItem) return false;
        bool bErro = false;
        PreencheLinhaGrelha(oItem->Linha(), oItem->Id(), *rs, bErro);
        oItem->Grupo(sGrupoDest);
        pilha.push_back({vb::CStr(fOrdem.Value()), oItem->Linha()});

        rs->MoveNext();
        if (rs->Eof()) break;
        const qsizetype L = vb::CStr(fOrdem.Value()).size();
        lSelRow = oItem->Linha();
        Relacao = L > pilha.back().ordem.size() ? 1 : 0;
        Onde = Relacao == 1 ? 0 : 7;
        if (L < pilha.back().ordem.size()) {
            while (pilha.size() > 1 && pilha.back().ordem.size() > L) pilha.pop_back();
            lSelRow = pilha.back().linha;
        }
    }
    mvarAlterada = true;
    return true;
}
