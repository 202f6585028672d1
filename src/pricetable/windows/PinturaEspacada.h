#pragma once
// Paints spaced out while a long run yields to the event loop. The run yields every 15 ms so the
// window keeps answering input, but painting its changed widgets (the progress line and bar) at
// each yield costs more than the yield itself: a window's update request that comes sooner than
// the interval (kMilissegundos unless told) after the last paint is held and sent again once the
// interval has passed, and the widgets made dirty meanwhile are painted together. Every other
// event goes through at once.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace windows {

class PinturaEspacada : public QObject {
    Q_OBJECT

  public:
    static constexpr int kMilissegundos = 40;

    explicit PinturaEspacada(int milissegundos = kMilissegundos);

    // Spaces the paints out for the length of one run of the event loop.
    class Durante {
      public:
        explicit Durante(PinturaEspacada& pinturas);
        ~Durante();
        Durante(const Durante&) = delete;
        Durante& operator=(const Durante&) = delete;

      private:
        PinturaEspacada& pinturas_;
    };

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool Devida() const { return !desdeUltima_.isValid() || desdeUltima_.elapsed() >= milissegundos_; }
    void Retem(QWidget& janela);
    void Liberta();  // the held requests sent again

    const int milissegundos_;
    QElapsedTimer desdeUltima_;  // since the last paint let through
    QTimer libertacao_;          // for the held requests when no run of the loop comes soon
    std::vector<QPointer<QWidget>> retidas_;
};

}  // namespace windows
