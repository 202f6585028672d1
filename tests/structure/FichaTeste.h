#pragma once
// Helpers for the structure sheet's tests: rows of the structure table, the ERP's article table and
// the formula library, and access to the sheet's private operations.
#include "ado/SessaoDados.h"
#include "support/DatabaseTest.h"
#include "runtime/Variant.h"
#include "runtime/VbError.h"
#include "structure/cFichaEstrutura.h"

#include <QString>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

// One structure row; flags as -1/0, a Null where a test needs it.
struct LinhaFicha {
    QString produto, ordem, id, parent, grupo = "ES", tipo = "AT", codigo, descricao;
    double quantidade = 1;
    vb::Variant frmQtd = QString(""), frmArea = QString("");
    double perdas = 0;
    int imprime = -1, obrigatorio = 0, comercial = 0;
    vb::Variant etqImprime = int16_t(0), opDefeito = int16_t(0);
};

// The system's tables on every backend (velmora::test::DatabaseTest); a subclass's SetUp calls
// FichaTeste::SetUp and returns when the case was skipped.
class FichaTeste : public velmora::test::DatabaseTest {
protected:

    void Insere(const LinhaFicha& linha);
    void InsereArtigo(const QString& codigo, const QString& unbase, double stdisp, double vlrexist, double ultprcom);
    void InsereFormula(const QString& nome, const QString& texto);
    int ContaLinhas(const QString& produto);
};

// The sheet's private operations, for the tests.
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
    static const ado::RecordsetRef& Simulacao(cFichaEstrutura& f) { return f.m_rsSimula; }
    static bool pCalcFormulaOuExpressao(cFichaEstrutura& f, const QString& s, cAmbiente& a, double& d) {
        return f.pCalcFormulaOuExpressao(s, a, d);
    }
    static void CalcularFormula(cFichaEstrutura& f, const QString& s, double& d, cAmbiente& a) {
        f.CalcularFormula(s, d, a);
    }
    static bool GetQnt(cFichaEstrutura& f, const QString& s, double& d) { return f.GetQntDoItemEmSimulacaoByOrdem(s, d); }
    static int PrimeiraLinha(ado::Recordset& rs, const QString& c, const QString& v) {
        return cFichaEstrutura::PrimeiraLinha(rs, c, v);
    }
};

// Runs `operation` and returns the vb::Error it raised; fails the test when it raised none.
template <class Operation>
vb::Error ErroDe(Operation&& operation) {
    try {
        operation();
    } catch (const vb::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return vb::Error(0);
}
