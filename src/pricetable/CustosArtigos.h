#pragma once
// The unit costs of the ERP articles that one build prices. A build writes nothing and reads the
// same article many times (every size row of every door), so each code is read only once.
#include <QHash>
#include <QString>
#include <optional>

#include "ado/SessaoDados.h"
#include "pricetable/CustoUnitario.h"

class CustosArtigos {
  public:
    void Limpa() { custos_.clear(); }
    // The unit cost of the article with this code (Tools::LerArtigo); nothing when no article has it.
    // A copy: a later code read may move the hash's values.
    std::optional<CustoUnitario> Custo(ado::SessaoDados& bd, const QString& sCodigo);

  private:
    QHash<QString, std::optional<CustoUnitario>> custos_;
    ado::RecordsetRef rsArtigo_;
};
