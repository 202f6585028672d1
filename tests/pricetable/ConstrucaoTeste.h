#pragma once
// A price-table build over a throwaway database of every backend, with its log written to a folder
// of its own. Suites derive from it, add their rows in their own SetUp after this one's, and run
// the build through `build`.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "../runtime/LocaleGuard.h"
#include "BaseTeste.h"
#include "PastaTemporaria.h"
#include "pricetable/PriceTableBuild.h"
#include "runtime/Currency.h"
#include "runtime/UiServices.h"
#include "support/DatabaseTest.h"

inline vb::Currency C(double valor) { return vb::Currency::FromDouble(valor); }

class ConstrucaoTeste : public velmora::test::DatabaseTest {
  protected:
    // The session's rows go through `base`; `build` reads that session and logs to `pasta`.
    void SetUp() override;

    // The names of the build logs in the folder.
    QStringList Registos() const;
    // The first log's bytes; empty when there is none.
    QByteArray Registo() const;
    // The first log's lines without their CR LF.
    QStringList LinhasRegisto() const;
    // A field of the current row of rsValores.
    vb::Currency Valor(const QString& campo) const;

    LocaleGuard locale{LocaleGuard::English()};
    vb::ScopedRecordingUi ui;
    PastaTemporaria pasta;
    std::unique_ptr<BaseTeste> base;
    PriceTableBuild build;
};
