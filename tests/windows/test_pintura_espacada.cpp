// Paints spaced out while a run yields: a window's update request soon after its last paint is
// held and answered once the interval has passed, whether or not the run yields again.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>

#include "pricetable/windows/PinturaEspacada.h"

namespace {

using windows::PinturaEspacada;

class JanelaContada : public QWidget {
  public:
    int pinturas = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++pinturas; }
};

// One run of the event loop, as a yield makes it, after the window was made dirty.
void Cede(PinturaEspacada& pinturas, QWidget& janela) {
    janela.update();
    const PinturaEspacada::Durante espacadas(pinturas);
    QCoreApplication::processEvents();
}

class PinturaEspacadaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        janela->resize(120, 40);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        QCoreApplication::processEvents();
        antes = janela->pinturas;
    }
    std::unique_ptr<JanelaContada> janela = std::make_unique<JanelaContada>();
    int antes = 0;
};

TEST_F(PinturaEspacadaTest, APaintSoonAfterTheLastIsHeldThenAnsweredWithoutAnotherYield) {
    PinturaEspacada pinturas(300);
    Cede(pinturas, *janela);
    EXPECT_EQ(janela->pinturas, antes + 1);  // the first one at once
    Cede(pinturas, *janela);
    Cede(pinturas, *janela);
    EXPECT_EQ(janela->pinturas, antes + 1);  // held
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela->pinturas == antes + 2; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(janela->pinturas, antes + 2);  // the held ones painted together
}

TEST_F(PinturaEspacadaTest, AYieldAfterTheIntervalPaintsWhatWasHeld) {
    PinturaEspacada pinturas(100);
    Cede(pinturas, *janela);
    Cede(pinturas, *janela);
    ASSERT_EQ(janela->pinturas, antes + 1);
    QTest::qSleep(150);  // no event loop in between, as in a build between two yields
    Cede(pinturas, *janela);
    EXPECT_EQ(janela->pinturas, antes + 2);
}

TEST_F(PinturaEspacadaTest, OutsideAYieldNothingIsHeld) {
    PinturaEspacada pinturas(10000);
    Cede(pinturas, *janela);
    for (int vez = 1; vez <= 3; ++vez) {
        janela->update();
        QCoreApplication::processEvents();
        EXPECT_EQ(janela->pinturas, antes + 1 + vez);
    }
}

TEST_F(PinturaEspacadaTest, AWindowClosedWhileHeldIsLeftAlone) {
    PinturaEspacada pinturas(50);
    Cede(pinturas, *janela);
    Cede(pinturas, *janela);
    janela.reset();
    QTest::qWait(120);  // the held request is not sent to a window that is gone
    SUCCEED();
}

}  // namespace
