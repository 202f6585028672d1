#pragma once
// The services in force when no window has installed its own: boxes answer their default button.
#include "runtime/IntervaloCedencia.h"
#include "runtime/UiServices.h"

namespace vb {

class HeadlessUi : public UiServices {
  public:
    int MsgBox(const QString& text, int flags, const QString& title) override;
    // Nobody can type: the default text is taken.
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    void DoEvents() override;
    void SetMousePointer(MousePointer pointer) override;
    void SendKeys(const QString& keys) override;
    QString ChooseSaveFile(const QString& title, const QString& filter, const QString& initialName) override;
    bool OpenDocument(const QString& path) override;

  private:
    IntervaloCedencia intervalo_;
};

}  // namespace vb
