#include "structure/ChavesOrdenacaoUI.h"

#include "runtime/VbError.h"

namespace ctl {

int32_t ChavesOrdenacaoUI::Procura(int32_t lColuna) const {
    for (size_t i = 0; i < chaves_.size(); ++i)
        if (chaves_[i].coluna == lColuna) return static_cast<int32_t>(i) + 1;
    return 0;
}

void ChavesOrdenacaoUI::Adiciona(int32_t n, int32_t lColuna) {
    if (n < 1 || n > Conta() + 1) vb::Raise(vb::ErrSubscriptOutOfRange);
    chaves_.insert(chaves_.begin() + (n - 1), Chave{lColuna, 1, 0});
}

const ChavesOrdenacaoUI::Chave& ChavesOrdenacaoUI::Item(int32_t n) const {
    if (n < 1 || n > Conta()) vb::Raise(vb::ErrSubscriptOutOfRange);
    return chaves_[static_cast<size_t>(n) - 1];
}

ChavesOrdenacaoUI::Chave& ChavesOrdenacaoUI::At(int32_t n) {
    return const_cast<Chave&>(static_cast<const ChavesOrdenacaoUI&>(*this).Item(n));
}

}  // namespace ctl
