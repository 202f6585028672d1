#pragma once
// The unit cost of an ERP article: its last purchase price (fixed point) when the available stock
// is 0 or less, otherwise its stock value over its available stock (a double, not rounded).
#include "ado/Recordset.h"
#include "runtime/Currency.h"

class CustoUnitario {
  public:
    // From the current row of an article read by Tools::LerArtigo (StDisp, UltPrCom, VlrExist).
    static CustoUnitario DoArtigo(const ado::Recordset& rsArtigo);
    static CustoUnitario EmMoeda(vb::Currency valor) { return CustoUnitario(true, valor, 0); }
    static CustoUnitario EmReal(double valor) { return CustoUnitario(false, {}, valor); }

    bool EhMoeda() const { return ehMoeda_; }
    double Valor() const { return ehMoeda_ ? moeda_.ToDouble() : real_; }
    vb::Currency Moeda() const;  // converted to four decimals, halves to even

    // Adds quantidade × this cost to a fixed-point amount: the product in fixed point for a cost
    // in money, in double precision (the sum stored back in four decimals) otherwise.
    vb::Currency SomaA(vb::Currency total, vb::Currency quantidade) const;

  private:
    CustoUnitario(bool ehMoeda, vb::Currency moeda, double real)
        : ehMoeda_(ehMoeda), moeda_(moeda), real_(real) {}

    bool ehMoeda_;
    vb::Currency moeda_;
    double real_;
};
