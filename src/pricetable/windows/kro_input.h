#pragma once
// Stand-in for the maker's input control: a one-line text field whose content is `Valor`, whose
// selection is set by start and length, and which raises `Validate` when the focus is about to
// leave it; a handler that sets Cancel keeps the focus in the field.
#include <QLineEdit>

namespace windows {

class kro_input;

class kro_inputEvents {
  public:
    virtual ~kro_inputEvents() = default;
    virtual void Validate(int Index, bool& Cancel) = 0;
};

class kro_input : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr int MaxLength = 10;

    explicit kro_input(int index, QWidget* parent = nullptr);

    int Index() const { return index_; }
    void Listener(kro_inputEvents* listener) { listener_ = listener; }

    // The field's content as typed, whatever the field shows.
    QString Valor() const { return formatado_ ? valor_ : text(); }
    void Valor(const QString& value);
    void InicioSelecao(int start);
    void TamanhoSelecao(int length);
    // Accepts only the characters of a number (digits, sign, decimal separator).
    void Numerico(bool numeric);
    // The display format of a number ("###.00"): the value shows through it while the focus is
    // elsewhere, and as typed while the field is being edited. A text that is no number shows as it is.
    void FormatoNumerico(const QString& formato);

    // Puts the focus in the field; while a check runs it is given back once the check is over.
    void SetFocus();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Reclaim();
    void MostraFormatado();

    int index_;
    int selectionStart_ = 0;
    kro_inputEvents* listener_ = nullptr;
    bool validating_ = false;
    bool focusWanted_ = false;
    QString formato_;
    bool formatado_ = false;  // the field shows valor_ through formato_
    QString valor_;
};

}  // namespace windows
