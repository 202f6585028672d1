#pragma once
// The size-row tables of a price-table build: one element per main size row of the parameter
// table (element 0 unused), filled row by row as the build reads them, and the Id of every extra
// row under the main row before it. The tables grow with the rows read, mIdExtra included.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "ado/Recordset.h"
#include "runtime/Currency.h"

class TabelasDimensao {
  public:
    static constexpr int kUltimaExtra = 20;  // extra rows after one main row: j 1..20

    TabelasDimensao() { Limpa(); }

    // Every table made anew with its one element 0, every mIdExtra cell 0.
    void Limpa();
    // The current row of a parameter-table read: a main row (Modo 1 or less) adds element n + 1;
    // any other row (Modo above 1 or empty) is the next extra row of main row n.
    // Conversion errors of the row's values leave the tables as they were before the row.
    void LeLinha(const ado::Recordset& rs);

    // n, the upper bound of every table.
    int16_t Ultima() const { return static_cast<int16_t>(mLargura.size() - 1); }
    // 0 outside the bounds (and for a main row without that many extra rows).
    int32_t IdExtra(int i, int j) const;

    std::vector<vb::Currency> mLargura, mAltura, mQtdMolas, mDimMola, mOD, mOE, mPad;
    std::vector<QString> mMolaEsquerda, mMolaDireita, mTorcao;
    std::vector<int16_t> mClasse, mPrincipal;

  private:
    void AcrescentaPrincipal(const ado::Recordset& rs);
    void AcrescentaExtra(const ado::Recordset& rs);

    // mIdExtra(i, j): one row per main row i, 0..n.
    std::vector<std::array<int32_t, kUltimaExtra + 1>> mIdExtra;
    int mExtras = 0;  // j: extra rows read since the last main row
};
