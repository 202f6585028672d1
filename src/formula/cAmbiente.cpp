/*
 * Registers the environment's members for scripts and keeps the variables in one array of Doubles.
 * The constructor records in m_vMembros what each member reads, and NumberAt uses that to turn a
 * member number into a pointer, past the property getters. Writes go through Valor, which also
 * updates linked variables, and QuantidadeDoItem passes its question to the listener.
 */
#include "formula/cAmbiente.h"

#include "runtime/Conversions.h"

namespace {

struct Nome {
    const char* nome;
    cAmbiente::Variavel variavel;
};

constexpr Nome kVariaveis[] = {
    {"QP", cAmbiente::vQP},   {"VLL", cAmbiente::vVLL}, {"CV", cAmbiente::vCV},   {"QMN", cAmbiente::vQMN},
    {"QMX", cAmbiente::vQMX}, {"QEC", cAmbiente::vQEC}, {"QTL", cAmbiente::vQTL}, {"QC", cAmbiente::vQC},
    {"Q", cAmbiente::vQ},     {"PP", cAmbiente::vPP},   {"CP", cAmbiente::vCP},   {"PSL", cAmbiente::vPSL},
    {"PAD", cAmbiente::vPAD}, {"OME", cAmbiente::vOME}, {"OMD", cAmbiente::vOMD}, {"M3L", cAmbiente::vM3L},
    {"M2L", cAmbiente::vM2L}, {"M1L", cAmbiente::vM1L}, {"LS", cAmbiente::vLS},   {"CL", cAmbiente::vCL},
    {"MD1", cAmbiente::vMD1}, {"EP", cAmbiente::vEP},   {"MD3", cAmbiente::vMD3}, {"CES", cAmbiente::vCES},
    {"XP", cAmbiente::vXP},   {"CA", cAmbiente::vCA},   {"MD2", cAmbiente::vMD2},
};

}  // namespace

// NumberAt indexes m_vMembros by member number, so each registration needs its push_back in the
// same order: 0 is the method, 1 to 27 the variables, 28 to 32 the constants.
cAmbiente::cAmbiente() {
    AddMethod("QuantidadeDoItem", 1,
              [this](std::span<vb::Variant> args) { return vb::Variant(QuantidadeDoItem(args[0])); });
    m_vMembros.push_back(kMetodo);
    for (const Nome& n : kVariaveis) {
        const Variavel v = n.variavel;
        AddProperty(
            n.nome, [this, v] { return vb::Variant(Valor(v)); },
            [this, v](const vb::Variant& value) { Valor(v, vb::CDbl(value)); });
        m_vMembros.push_back(v);
    }
    // The names must follow the order of kConstantes, as only the index links them.
    const char* const constantes[] = {"cCY", "cEA3", "cEA2", "cEA1", "cPI"};
    for (int i = 0; i < 5; ++i) {
        AddProperty(constantes[i], [i] { return vb::Variant(kConstantes[i]); });
        m_vMembros.push_back(kConstante + i);
    }
}

const double* cAmbiente::NumberAt(int memberId) const {
    if (memberId < 0 || memberId >= static_cast<int>(m_vMembros.size())) return nullptr;
    const int membro = m_vMembros[static_cast<size_t>(memberId)];
    // Member 32 holds 1004, so it reads kConstantes[4], 3.141. The method's -1 falls through to
    // nullptr.
    if (membro >= kConstante) return &kConstantes[membro - kConstante];
    if (membro >= 0) return &mvarValores[static_cast<size_t>(membro)];
    return nullptr;
}

// The link runs one way: Q = 5 makes QTL 5, but a later QTL = 8 leaves Q at 5.
void cAmbiente::Valor(Variavel v, double dValor) {
    mvarValores[v] = dValor;
    switch (v) {
        case vQ:
            mvarValores[vQTL] = dValor;
            break;
        case vMD1:
            mvarValores[vM1L] = dValor;
            break;
        case vMD2:
            mvarValores[vM2L] = dValor;
            break;
        case vMD3:
            mvarValores[vM3L] = dValor;
            break;
        default:
            break;
    }
}

double cAmbiente::QuantidadeDoItem(const vb::Variant& sOrdem) {
    const QString sTexto = vb::CStr(sOrdem);
    double dQuant = 0;
    if (m_oListener) m_oListener->QuantidadeDoItemByOrdem(sTexto, dQuant);
    return dQuant;
}
