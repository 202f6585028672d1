#pragma once
// The user-interface services of the desktop: Qt message boxes with the standard flags, the event
// loop, the application's cursor, keystrokes to the focused widget, the file dialog and the
// desktop's document opener. The program installs one with vb::SetUi at start-up.
#include "pricetable/windows/PinturaEspacada.h"
#include "runtime/IntervaloCedencia.h"
#include "runtime/UiServices.h"

namespace windows {

class QtUiServices : public vb::UiServices {
  public:
    int MsgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    void DoEvents() override;
    void Repaint() override;
    void SetMousePointer(vb::MousePointer pointer) override;
    void SendKeys(const QString& keys) override;
    QString ChooseSaveFile(const QString& title, const QString& filter, const QString& initialName) override;
    bool OpenDocument(const QString& path) override;

  private:
    vb::IntervaloCedencia intervalo_;
    PinturaEspacada pinturas_;
};

// A filter in the form "Caption (*.ext)|*.ext" (pairs separated by "|") as a Qt name filter:
// "Caption (*.ext)". A caption that does not name its patterns gets them appended.
QString QtNameFilter(const QString& filter);

}  // namespace windows
