#pragma once
// An analysis map over a price table and the ERP articles of a test, shown without waiting (the
// main window opens it modally), with the user's presses of its buttons.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "GrelhaTeste.h"
#include "TabelaPrecos.h"
#include "pricetable/BaseDemo.h"
#include "pricetable/windows/frmMapaAnalise.h"

class MapaTeste : public GrelhaTeste {
  protected:
    void TearDown() override {
        mapa.reset();
        GrelhaTeste::TearDown();
    }

    void ArtigoErp(const QString& codigo, double pvp) {
        Executa(QStringLiteral("INSERT INTO Artigos (Codigo, Nome, PVPSIVA) VALUES (?, 'x', ?)"),
                {vb::Variant(codigo), vb::Variant(pvp)});
    }

    // A price table of `n` articles "P0001"... with cost 10 and sale price 12 in class 1.
    static ado::RecordsetRef Tabela(int n) {
        ado::RecordsetRef rs = tabela::Nova();
        for (int i = 1; i <= n; ++i)
            tabela::Linha(rs, QStringLiteral("P%1").arg(i, 4, 10, QChar(u'0')),
                          QStringLiteral("Porta %1").arg(i), {8, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        return rs;
    }

    windows::frmMapaAnalise& Abre(ado::RecordsetRef rs, const QString& grupo = QStringLiteral("Portas"),
                                  const QString& familia = QStringLiteral("Seccionais"),
                                  const QString& subFamilia = QStringLiteral("Residenciais")) {
        mapa = std::make_unique<windows::frmMapaAnalise>();
        mapa->mybd = bd;
        mapa->rsValores = std::move(rs);
        mapa->Margem = vb::Currency::FromDouble(25);
        mapa->sGrupo = grupo;
        mapa->sFamilia = familia;
        mapa->sSubFamilia = subFamilia;
        mapa->Form_Load();
        mapa->show();
        Processa();
        return *mapa;
    }

    std::unique_ptr<windows::frmMapaAnalise> mapa;
    QTemporaryDir saida;  // where the tests write their files
};

// The main window on a copy of the program's demo catalogue, for tests that go the user's whole way.
class MapaDemoTeste : public MapaTeste {
  protected:
    void SetUp() override {
        MapaTeste::SetUp();
        demo = std::make_shared<ado::SessaoDados>();
        demo->Abre(ado::ConnectionSettings::Sqlite(saida.filePath("demo.db")));
        BaseDemo::Carrega(*demo);
        J().mybd = demo;
    }
    void TearDown() override {
        MapaTeste::TearDown();
        demo.reset();
    }

    std::shared_ptr<ado::SessaoDados> demo;
};
