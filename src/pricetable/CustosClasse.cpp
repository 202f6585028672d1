#include "pricetable/CustosClasse.h"

#include <algorithm>

#include "pricetable/PriceTableLayout.h"
#include "runtime/VbError.h"

using vb::Currency;

void CustosClasse::Limpa(int iUltimaLinha) {
    const size_t linhas = static_cast<size_t>(std::max(iUltimaLinha, int{kUltimaLinha})) + 1;
    for (auto* tabela : {&mCustoPC, &mCustoMP})
        for (std::vector<Currency>& classe : *tabela) classe.assign(linhas, Currency());
}

void CustosClasse::Define(int c, int k, Currency custoPC, Currency custoMP) {
    if (c < 0 || c > kUltimaClasse || k < 0 || k > UltimaLinha()) vb::Raise(vb::ErrSubscriptOutOfRange);
    mCustoPC[c][k] = custoPC;
    mCustoMP[c][k] = custoMP;
}

CustosClasse::Medias CustosClasse::CalculaMedias() const {
    // Classes 1 to 10 whatever the number of classes written; class 0 is never averaged.
    Medias medias;
    for (int c = 1; c <= kUltimaClasse; ++c) {
        Currency somaPC, somaMP;
        int n = 0;
        for (int k = 1; k <= UltimaLinha(); ++k) {
            if (mCustoPC[c][k] > Currency()) {
                somaPC += mCustoPC[c][k];
                somaMP += mCustoMP[c][k];
                ++n;
            }
        }
        if (somaPC > Currency()) {
            medias.pc[c] = Currency::FromDouble(somaPC.ToDouble() / n);
            medias.mp[c] = Currency::FromDouble(somaMP.ToDouble() / n);
        }
    }
    return medias;
}

std::vector<Currency> CustosClasse::Valores(int16_t Quantos, Currency mMargem) const {
    if (Quantos > kUltimaClasse) vb::Raise(vb::ErrSubscriptOutOfRange);
    const Medias medias = CalculaMedias();
    std::vector<Currency> valores;
    for (int k = 1; k <= Quantos; ++k) {
        const Currency p = medias.pc[k].Rounded(2);
        if (!(p > Currency())) {
            valores.insert(valores.end(), 3, Currency());
            continue;
        }
        const Currency pvp = PriceTableLayout::PrecoVenda(p, mMargem);
        valores.push_back(medias.mp[k].Rounded(2));
        valores.push_back(p);
        valores.push_back(pvp);
    }
    return valores;
}
