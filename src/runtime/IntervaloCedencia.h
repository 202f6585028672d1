#pragma once
// Spaces the event loop's runs out in time. A long loop yields at every step (every loaded line,
// every priced size row), but the event loop runs at most once per interval: the windows stay as
// responsive as with a run at every step, while the thousands of steps in between cost nothing.
#include <QElapsedTimer>

namespace vb {

class IntervaloCedencia {
  public:
    static constexpr int kMilissegundos = 15;

    // True when the event loop is due: at the first yield, and at the first one after the
    // interval has passed since the last run.
    bool Devida() {
        if (desdeUltima_.isValid() && desdeUltima_.elapsed() < kMilissegundos) return false;
        desdeUltima_.start();
        return true;
    }

  private:
    QElapsedTimer desdeUltima_;
};

}  // namespace vb
