#include "pricetable/windows/PinturaEspacada.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace windows {

PinturaEspacada::PinturaEspacada(int milissegundos) : milissegundos_(milissegundos) {
    libertacao_.setSingleShot(true);
    libertacao_.setTimerType(Qt::PreciseTimer);
    connect(&libertacao_, &QTimer::timeout, this, &PinturaEspacada::Liberta);
}

PinturaEspacada::Durante::Durante(PinturaEspacada& pinturas) : pinturas_(pinturas) {
    // Sent before the loop runs, the held requests are painted in this run.
    if (!pinturas_.retidas_.empty() && pinturas_.Devida()) pinturas_.Liberta();
    QCoreApplication::instance()->installEventFilter(&pinturas_);
}

PinturaEspacada::Durante::~Durante() { QCoreApplication::instance()->removeEventFilter(&pinturas_); }

bool PinturaEspacada::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::UpdateRequest || !objeto->isWidgetType()) return false;
    QWidget& janela = *static_cast<QWidget*>(objeto);
    if (!janela.isWindow()) return false;
    if (Devida()) {
        desdeUltima_.start();
        return false;
    }
    Retem(janela);
    return true;
}

// The window's repaint manager asks for no other paint until this request is answered: it is
// sent again, at the latest, when the interval has passed.
void PinturaEspacada::Retem(QWidget& janela) {
    if (std::find(retidas_.begin(), retidas_.end(), &janela) == retidas_.end())
        retidas_.emplace_back(&janela);
    if (!libertacao_.isActive())
        libertacao_.start(std::max<qint64>(0, milissegundos_ - desdeUltima_.elapsed()));
}

void PinturaEspacada::Liberta() {
    libertacao_.stop();
    for (const QPointer<QWidget>& janela : retidas_)
        if (janela)
            QCoreApplication::postEvent(janela, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    retidas_.clear();
}

}  // namespace windows
