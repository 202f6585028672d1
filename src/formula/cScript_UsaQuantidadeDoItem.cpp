// The scan of the formula library for item-quantity references.
#include <optional>

#include "formula/cScript.h"
#include "formula/colUsaGetOrdemItem.h"

namespace {

const QString kPedido = QStringLiteral("QuantidadeDoItem");

// The argument of the call that begins at p, without the characters right after "(" and right
// before ")" (normally the quotes); nothing when the call has no "(" or ")" where expected.
std::optional<QString> ExtraiOrdem(const QString& sTexto, qsizetype p) {
    QString sResto = sTexto.mid(p);
    const qsizetype abre = sResto.indexOf(QLatin1Char('('));
    if (abre < 0) return std::nullopt;
    sResto = sResto.mid(abre + 2);
    const qsizetype k = sResto.indexOf(QLatin1Char(')')) - 1;
    if (k < 0) return std::nullopt;
    return sResto.left(k);
}

}  // namespace

bool cScript::UsaQuantidadeDoItem(colUsaGetOrdemItem& oColForm) {
    bool bEncontrou = false;
    bool bJaExtraiu = false;  // from the first order on, errors of the scan are passed over
    QString sTexto;
    QString sUltimaOrdem;
    // One formula of a record: its library text, searched for the first request.
    auto procura = [&](const QString& sFormula, auto escreve) {
        try {
            sTexto = Ler(sFormula);
        } catch (...) {
            if (!bJaExtraiu) throw;  // the previous text stays
        }
        const qsizetype p = sTexto.indexOf(kPedido);
        if (p < 0) return;
        if (const auto sOrdem = ExtraiOrdem(sTexto, p)) {
            sUltimaOrdem = *sOrdem;
            bJaExtraiu = true;
        }
        escreve(sUltimaOrdem);
        bEncontrou = true;
    };
    for (cUsaGetOrdemItem& oItem : oColForm) {
        procura(oItem.DimForm(), [&](const QString& s) { oItem.DimRef(s); });
        procura(oItem.QtdForm(), [&](const QString& s) { oItem.QtdRef(s); });
    }
    return bEncontrou;
}
