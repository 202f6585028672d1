#include "structure/GrelhaUI.h"

#include "runtime/VbError.h"

namespace ctl {

void GrelhaUI::AdicionaColuna(const QString& sChave, const QString& sTitulo) {
    if (columnOfKey_.contains(sChave)) vb::Raise(vb::ErrKeyAlreadyAssociated);
    keys_.push_back(sChave);
    captions_.push_back(sTitulo);
    columnOfKey_.insert(sChave, Colunas());
    for (auto& row : rows_) row.resize(keys_.size());
}

void GrelhaUI::AdicionaLinha() { rows_.emplace_back(keys_.size()); }

int32_t GrelhaUI::ColunaIndice(const QString& sChave) const {
    const auto found = columnOfKey_.constFind(sChave);
    if (found == columnOfKey_.cend()) vb::Raise(vb::ErrSubscriptOutOfRange);
    return *found;
}

const GrelhaUI::Cell& GrelhaUI::At(int32_t lLinha, int32_t lColuna) const {
    if (lLinha < 1 || lLinha > Linhas() || lColuna < 1 || lColuna > Colunas())
        vb::Raise(vb::ErrSubscriptOutOfRange);
    return rows_[static_cast<size_t>(lLinha) - 1][static_cast<size_t>(lColuna) - 1];
}

GrelhaUI::Cell& GrelhaUI::At(int32_t lLinha, int32_t lColuna) {
    return const_cast<Cell&>(static_cast<const GrelhaUI&>(*this).At(lLinha, lColuna));
}

const vb::Variant& GrelhaUI::Celula(int32_t lLinha, int32_t lColuna) const {
    return At(lLinha, lColuna).value;
}

void GrelhaUI::Celula(int32_t lLinha, int32_t lColuna, vb::Variant vValor) {
    At(lLinha, lColuna).value = std::move(vValor);
}

const QString& GrelhaUI::CelulaImagem(int32_t lLinha, int32_t lColuna) const {
    return At(lLinha, lColuna).picture;
}

void GrelhaUI::CelulaImagem(int32_t lLinha, int32_t lColuna, const QString& sChaveImagem) {
    At(lLinha, lColuna).picture = sChaveImagem;
}

}  // namespace ctl
