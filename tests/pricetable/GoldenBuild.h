#pragma once
// Golden files of whole price-table builds: what a build makes observable (its result, message
// boxes, yields and events in order, every field of every row of rsValores, the log's text
// without its time-stamped name) written as one text and compared byte for byte with a file
// under tests/pricetable/golden/. A change that must not alter what a build computes is checked
// by building the same catalogue and comparing:
//
//   GoldenBuild gravacao(build);
//   gravacao.Constroi("PSEC", "RES", "LIS", "30");
//   EXPECT_TRUE(MatchesGolden("demo", gravacao.Texto()));
//
// VELMORA_UPDATE_GOLDEN=1 in the environment writes the files instead of comparing them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "pricetable/PriceTableBuild.h"
#include "runtime/UiServices.h"

class GoldenBuild : private vb::ScopedRecordingUi, private PriceTableBuildEvents {
  public:
    // Listens to the build's events and to every yield and box while it lives.
    explicit GoldenBuild(PriceTableBuild& build);
    ~GoldenBuild() override;
    GoldenBuild(const GoldenBuild&) = delete;
    GoldenBuild& operator=(const GoldenBuild&) = delete;

    // One build of a selection, its log written to a folder of its own; its outcome is appended to
    // the text. An error that stops the build is recorded as its number and description.
    void Constroi(const QString& sGrupo, const QString& sFamilia, const QString& sSubFamilia,
                  const QString& sMargem);

    const QByteArray& Texto() const { return mTexto; }

  private:
    int MsgBox(const QString& text, int flags, const QString& title) override;
    void DoEvents() override;
    void Progresso(const QString& sTexto) override;
    void ArtigosCalculados(int iFeitos, int iTotal) override;

    void Acontecimento(const QString& linha);  // one event line; repeated yields are counted
    void FechaCedencias();
    void EscreveTabela();
    void EscreveRegisto(const QString& sPasta);
    void Escreve(const QString& linha);

    PriceTableBuild& mBuild;
    int mCedencias = 0;  // yields since the last other event
    QByteArray mTexto;
};

// Compares `atual` with tests/pricetable/golden/<nome>.txt, naming the first line that differs.
::testing::AssertionResult MatchesGolden(const QString& nome, const QByteArray& atual);
