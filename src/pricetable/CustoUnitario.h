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
    static CustoUnitario EmReal(double valor);

    bool EhMoeda() const { return ehMoeda_; }
    double Valor() const { return ehMoeda_ ? moeda_.ToDouble() : real_; }
    // Converted to four decimals, halves to even (error 6 when it does not fit).
    vb::Currency Moeda() const { return emQuatroDecimais_ ? moeda_ : vb::Currency::FromDouble(real_); }

    // Adds quantidade × this cost to a fixed-point amount: the product in fixed point for a cost
    // in money, in double precision (the sum stored back in four decimals) otherwise.
    vb::Currency SomaA(vb::Currency total, vb::Currency quantidade) const;

  private:
    CustoUnitario(bool ehMoeda, vb::Currency moeda, double real, bool emQuatroDecimais = true)
        : ehMoeda_(ehMoeda), emQuatroDecimais_(emQuatroDecimais), moeda_(moeda), real_(real) {}

    bool ehMoeda_;
    bool emQuatroDecimais_;  // moeda_ holds the cost in four decimals (converted once)
    vb::Currency moeda_;
    double real_;
};
