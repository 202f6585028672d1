#pragma once
// The sort-key list of the editor grid: keys numbered from 1, each on one column, with a mode
// (1 ascending, any other descending) and a type (1 compares numbers, any other texts).
#include <cstdint>
#include <vector>

namespace ctl {

class ChavesOrdenacaoUI {
  public:
    struct Chave {
        int32_t coluna = 0;
        int32_t modo = 1;
        int32_t tipo = 0;
    };

    // Starts an empty list.
    void ChavesInicia() { chaves_.clear(); }
    // The number of the key on that column; 0 when there is none.
    int32_t Procura(int32_t lColuna) const;
    int32_t Conta() const { return static_cast<int32_t>(chaves_.size()); }
    // Puts key n on a column, before the key that had that number; n outside 1..Conta+1 fails (error 9).
    void Adiciona(int32_t n, int32_t lColuna);
    // A key that does not exist fails (error 9).
    void ChaveModo(int32_t n, int32_t iModo) { At(n).modo = iModo; }
    void ChaveTipo(int32_t n, int32_t iTipo) { At(n).tipo = iTipo; }
    const Chave& Item(int32_t n) const;

  private:
    Chave& At(int32_t n);
    std::vector<Chave> chaves_;
};

}  // namespace ctl
