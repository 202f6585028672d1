#pragma once
// The structure sheet's private operations, reached by the tests through the friend that the
// sheet declares.
#include <QString>

#include "ado/Recordset.h"
#include "structure/cFichaEstrutura.h"

class cFichaEstruturaTestAccess {
  public:
    static bool pExiste(cFichaEstrutura& f, const QString& p) { return f.pExiste(p); }
    static bool pLoad(cFichaEstrutura& f, const QString& p, ado::RecordsetRef& rs) { return f.pLoad(p, rs); }
    static bool pLoadItem(cFichaEstrutura& f, const QString& p, const QString& v, const QString& c,
                          ado::RecordsetRef& rs) {
        return f.pLoadItem(p, v, c, rs);
    }
    static bool pDelete(cFichaEstrutura& f, const QString& p) { return f.pDelete(p); }
    static bool pSave(cFichaEstrutura& f, const QString& p) { return f.pSave(p); }
    static void CriaRsSimulacao(ado::RecordsetRef& rs) { cFichaEstrutura::CriaRsSimulacao(rs); }
    static void Grelha(cFichaEstrutura& f, ctl::GrelhaUI* g) { f.m_oGrelha = g; }
    static int32_t IndiceImagem(const cFichaEstrutura& f, const QString& k) { return f.IndiceImagem(k); }
    static bool ProcuraLinha(const cFichaEstrutura& f, const QString& id, int32_t& r) {
        return f.ProcuraLinha(id, r);
    }
    static int16_t ContaPontos(const QString& s) { return cFichaEstrutura::ContaPontos(s); }
    static const ado::RecordsetRef& Simulacao(cFichaEstrutura& f) { return f.m_rsSimula; }
    static bool pCalcFormulaOuExpressao(cFichaEstrutura& f, const QString& s, cAmbiente& a, double& d) {
        return f.pCalcFormulaOuExpressao(s, a, d);
    }
    static void CalcularFormula(cFichaEstrutura& f, const QString& s, double& d, cAmbiente& a) {
        f.CalcularFormula(s, d, a);
    }
    static bool GetQnt(cFichaEstrutura& f, const QString& s, double& d) {
        return f.GetQntDoItemEmSimulacaoByOrdem(s, d);
    }
    static int PrimeiraLinha(ado::Recordset& rs, const QString& c, const QString& v) {
        return cFichaEstrutura::PrimeiraLinha(rs, c, v);
    }
};
