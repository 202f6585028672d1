#include "structure/GrelhaUI.h"

#include <algorithm>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace ctl {

void GrelhaUI::AdicionaColuna(const QString& sChave, const QString& sTitulo, int32_t iTipo,
                              int32_t lImagemCabecalho, int32_t lLargura, bool bVisivel, bool bBloqueada,
                              std::optional<int32_t> lFormato) {
    if (columnOfKey_.contains(sChave)) vb::Raise(vb::ErrKeyAlreadyAssociated);
    columns_.push_back({sChave, sTitulo, iTipo, lImagemCabecalho, lLargura, bVisivel, bBloqueada, lFormato});
    columnOfKey_.insert(sChave, Colunas());
    for (auto& row : rows_) row.resize(columns_.size());
    AvisaGrelha();
}

void GrelhaUI::AdicionaLinha() {
    rows_.emplace_back(columns_.size());
    AvisaGrelha();
}

void GrelhaUI::Limpa(bool /*bColunas*/) {
    rows_.clear();
    AvisaGrelha();
}

void GrelhaUI::RemoveLinha(int32_t lLinha) {
    if (lLinha < 1 || lLinha > Linhas()) vb::Raise(vb::ErrSubscriptOutOfRange);
    rows_.erase(rows_.begin() + (lLinha - 1));
    AvisaGrelha();
}

int32_t GrelhaUI::ColunaIndice(const QString& sChave) const {
    const auto found = columnOfKey_.constFind(sChave);
    if (found == columnOfKey_.cend()) vb::Raise(vb::ErrSubscriptOutOfRange);
    return *found;
}

const ColunaGrelha& GrelhaUI::Coluna(int32_t lColuna) const {
    if (lColuna < 1 || lColuna > Colunas()) vb::Raise(vb::ErrSubscriptOutOfRange);
    return columns_[static_cast<size_t>(lColuna) - 1];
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
    Cell& cell = At(lLinha, lColuna);
    cell.value = std::move(vValor);
    cell.number.reset();
    AvisaCelula(lLinha, lColuna);
}

int32_t GrelhaUI::CelulaImagem(int32_t lLinha, int32_t lColuna) const { return At(lLinha, lColuna).picture; }

void GrelhaUI::CelulaImagem(int32_t lLinha, int32_t lColuna, int32_t lImagem) {
    At(lLinha, lColuna).picture = lImagem;
    AvisaCelula(lLinha, lColuna);
}

int32_t GrelhaUI::CelulaEstilo(int32_t lLinha, int32_t lColuna) const { return At(lLinha, lColuna).style; }

int32_t GrelhaUI::CelulaRecuo(int32_t lLinha, int32_t lColuna) const { return At(lLinha, lColuna).indent; }

void GrelhaUI::FormataCelula(int32_t lLinha, int32_t lColuna, const QString& sTexto, int32_t lEstilo,
                             int32_t lImagem, int32_t, int32_t, const QString&, int32_t lRecuo, int32_t,
                             int32_t) {
    Cell& cell = At(lLinha, lColuna);
    cell.value = sTexto;
    cell.number.reset();
    cell.style = lEstilo;
    cell.picture = lImagem;
    cell.indent = lRecuo;
    AvisaCelula(lLinha, lColuna);
}

void GrelhaUI::Redesenha(bool bRedesenha) {
    redesenha_ = bRedesenha;
    if (!redesenha_ || !pendente_) return;
    pendente_ = false;
    if (observador_) observador_->GrelhaAlterada();
}

void GrelhaUI::ListaImagens(int32_t lHandle) {
    listaImagens_ = lHandle;
    AvisaGrelha();
}

void GrelhaUI::ConfiguraAspeto(const AspetoGrelha& aspeto) {
    aspeto_ = aspeto;
    AvisaGrelha();
}

// Empty, Null and a text that is no number sort as 0.
double GrelhaUI::NumeroDe(const Cell& cell) {
    if (!cell.number) {
        const vb::Variant& v = cell.value;
        double n = 0;
        if (v.IsString())
            n = v.AsString().trimmed().toDouble();
        else if (v.IsNumericKind())
            n = vb::CDbl(v);
        cell.number = n;
    }
    return *cell.number;
}

int GrelhaUI::Compara(const Row& a, const Row& b) const {
    for (int32_t n = 1; n <= chaves_.Conta(); ++n) {
        const ChavesOrdenacaoUI::Chave& chave = chaves_.Item(n);
        if (chave.coluna < 1 || chave.coluna > Colunas()) continue;
        const Cell& ca = a[static_cast<size_t>(chave.coluna) - 1];
        const Cell& cb = b[static_cast<size_t>(chave.coluna) - 1];
        int c = 0;
        if (chave.tipo == tcNumero) {
            const double na = NumeroDe(ca), nb = NumeroDe(cb);
            c = na < nb ? -1 : (na > nb ? 1 : 0);
        } else {
            const QString ta = ca.value.IsString() ? ca.value.AsString() : QString();
            const QString tb = cb.value.IsString() ? cb.value.AsString() : QString();
            c = ta.compare(tb);
        }
        if (c != 0) return chave.modo == 1 ? c : -c;
    }
    return 0;
}

void GrelhaUI::Ordena() {
    auto before = [this](const Row& a, const Row& b) { return Compara(a, b) < 0; };
    // Rows kept in order by their callers are the usual case: nothing to move then.
    if (std::is_sorted(rows_.begin(), rows_.end(), before)) return;
    std::stable_sort(rows_.begin(), rows_.end(), before);
    AvisaGrelha();
}

void GrelhaUI::AvisaCelula(int32_t lLinha, int32_t lColuna) {
    if (!redesenha_) {
        pendente_ = true;
    } else if (observador_) {
        observador_->CelulaAlterada(lLinha, lColuna);
    }
}

void GrelhaUI::AvisaGrelha() {
    if (!redesenha_) {
        pendente_ = true;
    } else if (observador_) {
        observador_->GrelhaAlterada();
    }
}

}  // namespace ctl
