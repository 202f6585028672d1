#pragma once
// The formula library: named VBScript functions kept in the table kro_Formulas, their texts
// moved in pieces of 1000 characters.
#include <QString>
#include <memory>

#include "ado/Recordset.h"
#include "formula/LeiturasBiblioteca.h"
#include "runtime/Variant.h"

namespace ado {
class SessaoDados;
}
class colUsaGetOrdemItem;

class cScript {
  public:
    void DataAccess(ado::SessaoDados* vData) { mvarDataAccess = vData; }
    ado::SessaoDados* DataAccess() const { return mvarDataAccess; }
    // The library's reads shared by a run of simulations: Ler and FuncoesGet then read each row
    // once for the run. None by default: every call reads the table.
    void Leituras(std::shared_ptr<LeiturasBiblioteca> vData) { mLeituras = std::move(vData); }
    const std::shared_ptr<LeiturasBiblioteca>& Leituras() const { return mLeituras; }

    // The template text of a new function.
    QString FunctionNew() const;
    // Stores the text under the name taken from it: inserted when the library has no text of that name, else
    // replaced.
    bool Save(const QString& sText);
    // Deletes every row of that name; true also when there was none.
    bool Remove(const QString& sNome);
    // Writes into each record the order texts that its formulas' library functions name in their
    // first QuantidadeDoItem call; true when any was found.
    bool UsaQuantidadeDoItem(colUsaGetOrdemItem& oColForm);
    // The text of the named function; "" when there is none or it is empty.
    QString Ler(const QString& sNome);
    // The function name in a text: what lies between its first blank and its first "("; "" when none.
    QString ExtraiNome(const vb::Variant& sText) const;
    // The names of all functions, ordered by name.
    bool FuncoesGet(ado::RecordsetRef& rs);

  private:
    QString LerDaTabela(const QString& sNome);
    bool Inserir(const QString& sNome, const QString& sText);
    bool Alterar(const QString& sNome, const QString& sText);
    ado::SessaoDados& Dados() const;

    ado::SessaoDados* mvarDataAccess = nullptr;
    std::shared_ptr<LeiturasBiblioteca> mLeituras;
};
