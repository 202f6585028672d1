#include "pricetable/windows/kro_input.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "runtime/Conversions.h"
#include "runtime/VbError.h"

namespace windows {
namespace {
// The field that is being given the focus back after a refused check: the widget that loses the
// focus to it on the way is not checked.
kro_input* reclaiming = nullptr;
}  // namespace

kro_input::kro_input(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setMaxLength(MaxLength);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    setFont(font);
}

void kro_input::InicioSelecao(int start) {
    selectionStart_ = start;
    setSelection(start, 0);
}

void kro_input::TamanhoSelecao(int length) { setSelection(selectionStart_, length); }

void kro_input::Numerico(bool numeric) {
    if (numeric)
        setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[-+]?[0-9]*([.,][0-9]*)?")), this));
    else
        setValidator(nullptr);
}

void kro_input::Valor(const QString& value) {
    formatado_ = false;
    setText(value);
    if (!hasFocus()) MostraFormatado();
}

void kro_input::FormatoNumerico(const QString& formato) {
    const QString valor = Valor();
    formato_ = formato;
    Valor(valor);
}

void kro_input::MostraFormatado() {
    if (formato_.isEmpty() || formatado_) return;
    valor_ = text();
    QString mostrado = valor_;
    try {
        if (vb::IsNumeric(vb::Variant(valor_)))
            mostrado = vb::FormatMask(vb::CCur(vb::Variant(valor_)), formato_);
    } catch (const vb::Error&) {
        // a number beyond the money range shows as typed
    }
    formatado_ = true;
    setText(mostrado);
}

void kro_input::focusInEvent(QFocusEvent* event) {
    if (formatado_) {
        formatado_ = false;
        setText(valor_);
    }
    QLineEdit::focusInEvent(event);
}

void kro_input::SetFocus() {
    if (validating_)
        focusWanted_ = true;
    else
        setFocus(Qt::OtherFocusReason);
}

void kro_input::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool leaving = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                         reason == Qt::OtherFocusReason;
    if (leaving) MostraFormatado();
    if (!leaving || validating_ || listener_ == nullptr || (reclaiming != nullptr && reclaiming != this))
        return;
    bool cancel = false;
    validating_ = true;
    focusWanted_ = false;
    listener_->Validate(index_, cancel);
    validating_ = false;
    if (cancel || focusWanted_) QTimer::singleShot(0, this, &kro_input::Reclaim);
}

void kro_input::Reclaim() {
    reclaiming = this;
    setFocus(Qt::OtherFocusReason);
    reclaiming = nullptr;
}

}  // namespace windows
