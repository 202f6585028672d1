#pragma once
// What a run of many simulations (the size rows of one door in a price-table build) reads, kept
// for that run only so that each row is read once: the structure sheets simulated and the formula
// library, which longer runs (the whole build) may share. The run's owner creates it, hands it to
// every structure sheet that it simulates and drops it at the end; a sheet or a function saved
// afterwards is read anew by the next run.
#include <QHash>
#include <QString>
#include <memory>

#include "ado/Recordset.h"
#include "formula/LeiturasBiblioteca.h"

class LeiturasSimulacao {
  public:
    explicit LeiturasSimulacao(
        std::shared_ptr<LeiturasBiblioteca> biblioteca = std::make_shared<LeiturasBiblioteca>())
        : mBiblioteca(std::move(biblioteca)) {}

    // A new cursor on the sheet rows of the product as read in this run; none when not read yet.
    ado::RecordsetRef Ficha(const QString& sProduto) const;
    // Whether the cursor is on the product's sheet rows as read in this run.
    bool NasLinhasDe(const QString& sProduto, const ado::Recordset& rs) const;
    void GuardaFicha(const QString& sProduto, ado::RecordsetRef rs) {
        fichas_.insert(sProduto, std::move(rs));
    }

    const std::shared_ptr<LeiturasBiblioteca>& Biblioteca() const { return mBiblioteca; }

  private:
    QHash<QString, ado::RecordsetRef> fichas_;
    std::shared_ptr<LeiturasBiblioteca> mBiblioteca;
};
