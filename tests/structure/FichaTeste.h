#pragma once
// The fixture of the structure sheet's tests on every database backend: a sheet connected to the
// case's database and to a node store of its own, an environment for its simulations, and rows of
// the structure table, the ERP's article table and the formula library.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "FichaAcesso.h"
#include "formula/cAmbiente.h"
#include "runtime/Variant.h"
#include "runtime/VbError.h"
#include "structure/Nodes.h"
#include "structure/cFichaEstrutura.h"
#include "support/DatabaseTest.h"
#include "support/RaisedError.h"

// One structure row; flags as -1/0, a Null where a test needs it.
struct LinhaFicha {
    QString produto, ordem, id, parent, grupo = "ES", tipo = "AT", codigo, descricao;
    double quantidade = 1;
    vb::Variant frmQtd = QString(""), frmArea = QString("");
    double perdas = 0;
    int imprime = -1, obrigatorio = 0, comercial = 0;
    vb::Variant etqImprime = int16_t(0), opDefeito = int16_t(0);
};

// The product's first top-level line, "Estrutura" (1_, order 1.).
LinhaFicha Raiz(const QString& produto);
// The product's assembly kit line, "Kit de Montagem" (2_, order 2.).
LinhaFicha KitDeMontagem(const QString& produto);

// A subclass's SetUp calls FichaTeste::SetUp and returns unless Pronto().
class FichaTeste : public velmora::test::DatabaseTest {
  protected:
    void SetUp() override;
    // False when the case was skipped (its backend is not here) or its setup failed.
    bool Pronto() const { return !IsSkipped() && !HasFatalFailure(); }

    void Insere(const LinhaFicha& linha);
    void InsereArtigo(const QString& codigo, const QString& unbase, double stdisp, double vlrexist,
                      double ultprcom);
    void InsereFormula(const QString& nome, const QString& texto);
    int ContaLinhas(const QString& produto);

    ctl::Nodes nos;
    cFichaEstrutura ficha;
    std::shared_ptr<cAmbiente> ambiente = std::make_shared<cAmbiente>();
};

// Runs `operation` and returns the vb::Error it raised; fails the test when it raised none.
template <class Operation>
vb::Error ErroDe(Operation&& operation) {
    vb::Error erro = RaisedError(operation);
    if (erro.Number() == 0) ADD_FAILURE() << "no error raised";
    return erro;
}
