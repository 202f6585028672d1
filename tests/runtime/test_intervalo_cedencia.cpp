#include <gtest/gtest.h>

#include <QThread>

#include "runtime/IntervaloCedencia.h"

namespace {

TEST(IntervaloCedencia, TheFirstYieldRunsTheLoopAndLaterOnesOncePerInterval) {
    vb::IntervaloCedencia intervalo;
    EXPECT_TRUE(intervalo.Devida());
    int corridas = 0;
    for (int i = 0; i < 100000; ++i) corridas += intervalo.Devida() ? 1 : 0;
    // Each run needs the interval to pass: far fewer runs than yields.
    EXPECT_LT(corridas, 1000);
    QThread::msleep(vb::IntervaloCedencia::kMilissegundos + 5);
    EXPECT_TRUE(intervalo.Devida());
}

}  // namespace
