#pragma once
// The per-class cost tables of one article (mCustoPC, mCustoMP: price class 0..10 by size row
// 0..50, or 0..n for a build of n > 50 main size rows) and the price-table values derived from
// them: class averages, rounded costs and sale prices by the margin.
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/Currency.h"

class CustosClasse {
  public:
    static constexpr int kUltimaClasse = 10;
    static constexpr int kUltimaLinha = 50;

    CustosClasse() { Limpa(); }
    // Every cell zero, with room for the size rows 0..iUltimaLinha (50 at least).
    void Limpa(int iUltimaLinha = kUltimaLinha);
    // The cost per area with overheads and the materials cost per area of size row k in class c;
    // error 9 outside the tables.
    void Define(int c, int k, vb::Currency custoPC, vb::Currency custoMP);
    vb::Currency CustoPC(int c, int k) const { return mCustoPC.at(c).at(k); }
    vb::Currency CustoMP(int c, int k) const { return mCustoMP.at(c).at(k); }

    // MP_k, PC_k and PVP_k for k = 1..Quantos, in that order: the class averages over the size rows
    // whose cost is above 0, rounded to two decimals, and the sale price of the cost by the margin;
    // zeros for a class whose rounded average cost is not above 0. Error 11 for a margin of 100,
    // error 9 for Quantos above 10.
    std::vector<vb::Currency> Valores(int16_t Quantos, vb::Currency mMargem) const;

  private:
    // The average cost and materials cost of every class, in four decimals; 0 without a priced row.
    struct Medias {
        std::array<vb::Currency, kUltimaClasse + 1> pc{}, mp{};
    };
    Medias CalculaMedias() const;

    int UltimaLinha() const { return static_cast<int>(mCustoPC[0].size()) - 1; }

    using Tabela = std::array<std::vector<vb::Currency>, kUltimaClasse + 1>;
    Tabela mCustoPC, mCustoMP;
};
