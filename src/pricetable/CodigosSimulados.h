#pragma once
// The article code of each simulated row (its Artigo text without the blanks around it) and that
// article's unit cost, kept by the row's place: a door's size rows write the same texts in the
// same places, so each text is trimmed and its cost looked up once, not once per size row.
#include <QString>
#include <optional>
#include <vector>

#include "ado/SessaoDados.h"
#include "pricetable/CustoUnitario.h"
#include "pricetable/CustosArtigos.h"

class CodigosSimulados {
  public:
    struct Linha {
        QString artigo;  // the text as written
        QString codigo;  // "" for a row that is no article
        std::optional<CustoUnitario> custo;
    };

    void Limpa() { linhas_.clear(); }
    // The code and cost of the row at that place (0-based) with this Artigo text; the cost is
    // read through `custos` only for a text not met at that place before, and never for "".
    const Linha& DaLinha(int lugar, const QString& artigo, CustosArtigos& custos, ado::SessaoDados& bd);

  private:
    std::vector<Linha> linhas_;
};
