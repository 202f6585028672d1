#pragma once
// The environment that formulas read as "Ambiente": the door's dimensions and quantities, five
// constants and the request for another structure line's computed quantity.
#include <array>
#include <vector>

#include "formula/cAmbienteEvents.h"
#include "runtime/Object.h"
#include "script/NumericMembers.h"

class cAmbiente : public vb::HostObject, public vbs::NumericMembers {
  public:
    // The variables, in the order of the environment's interface.
    enum Variavel {
        vQP,
        vVLL,
        vCV,
        vQMN,
        vQMX,
        vQEC,
        vQTL,
        vQC,
        vQ,
        vPP,
        vCP,
        vPSL,
        vPAD,
        vOME,
        vOMD,
        vM3L,
        vM2L,
        vM1L,
        vLS,
        vCL,
        vMD1,
        vEP,
        vMD3,
        vCES,
        vXP,
        vCA,
        vMD2,
        vCount
    };

    cAmbiente();
    QString TypeName() const override { return QStringLiteral("cAmbiente"); }
    // Scripts read the variables and the constants straight from their Doubles.
    const double* NumberAt(int memberId) const override;

    void Listener(cAmbienteEvents* oListener) { m_oListener = oListener; }
    cAmbienteEvents* Listener() const { return m_oListener; }

    // Reading any variable; setting one stores the value, and Q also sets QTL, MDn also MnL.
    double Valor(Variavel v) const { return mvarValores[v]; }
    void Valor(Variavel v, double dValor);

    // The computed quantity of the line with this order text, as the listener answers it (0 without one).
    double QuantidadeDoItem(const vb::Variant& sOrdem);

    double QP() const { return Valor(vQP); }
    void QP(double d) { Valor(vQP, d); }
    double VLL() const { return Valor(vVLL); }
    void VLL(double d) { Valor(vVLL, d); }
    double CV() const { return Valor(vCV); }
    void CV(double d) { Valor(vCV, d); }
    double QMN() const { return Valor(vQMN); }
    void QMN(double d) { Valor(vQMN, d); }
    double QMX() const { return Valor(vQMX); }
    void QMX(double d) { Valor(vQMX, d); }
    double QEC() const { return Valor(vQEC); }
    void QEC(double d) { Valor(vQEC, d); }
    double QTL() const { return Valor(vQTL); }
    void QTL(double d) { Valor(vQTL, d); }
    double QC() const { return Valor(vQC); }
    void QC(double d) { Valor(vQC, d); }
    double Q() const { return Valor(vQ); }
    void Q(double d) { Valor(vQ, d); }
    double PP() const { return Valor(vPP); }
    void PP(double d) { Valor(vPP, d); }
    double CP() const { return Valor(vCP); }
    void CP(double d) { Valor(vCP, d); }
    double PSL() const { return Valor(vPSL); }
    void PSL(double d) { Valor(vPSL, d); }
    double PAD() const { return Valor(vPAD); }
    void PAD(double d) { Valor(vPAD, d); }
    double OME() const { return Valor(vOME); }
    void OME(double d) { Valor(vOME, d); }
    double OMD() const { return Valor(vOMD); }
    void OMD(double d) { Valor(vOMD, d); }
    double M3L() const { return Valor(vM3L); }
    void M3L(double d) { Valor(vM3L, d); }
    double M2L() const { return Valor(vM2L); }
    void M2L(double d) { Valor(vM2L, d); }
    double M1L() const { return Valor(vM1L); }
    void M1L(double d) { Valor(vM1L, d); }
    double LS() const { return Valor(vLS); }
    void LS(double d) { Valor(vLS, d); }
    double CL() const { return Valor(vCL); }
    void CL(double d) { Valor(vCL, d); }
    double MD1() const { return Valor(vMD1); }
    void MD1(double d) { Valor(vMD1, d); }
    double EP() const { return Valor(vEP); }
    void EP(double d) { Valor(vEP, d); }
    double MD3() const { return Valor(vMD3); }
    void MD3(double d) { Valor(vMD3, d); }
    double CES() const { return Valor(vCES); }
    void CES(double d) { Valor(vCES, d); }
    double XP() const { return Valor(vXP); }
    void XP(double d) { Valor(vXP, d); }
    double CA() const { return Valor(vCA); }
    void CA(double d) { Valor(vCA, d); }
    double MD2() const { return Valor(vMD2); }
    void MD2(double d) { Valor(vMD2, d); }

    // The read-only constants.
    double cCY() const { return kConstantes[0]; }
    double cEA3() const { return kConstantes[1]; }
    double cEA2() const { return kConstantes[2]; }
    double cEA1() const { return kConstantes[3]; }
    double cPI() const { return kConstantes[4]; }

  private:
    std::array<double, vCount> mvarValores{};
    static constexpr double kConstantes[] = {10000, 3, 2.5, 2, 3.141};  // cCY, cEA3, cEA2, cEA1, cPI
    // By member number: the variable a member reads (a Variavel), kConstante + n for the constant
    // n, or kMetodo.
    static constexpr int kMetodo = -1, kConstante = 1000;
    std::vector<int> m_vMembros;
    cAmbienteEvents* m_oListener = nullptr;
};
