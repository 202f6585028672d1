#pragma once
// The one seam through which code below the windows talks to the user and the desktop: message
// boxes, yielding to the event loop, the mouse pointer, keystrokes, file choice, opening a document.
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace vb {

// Message-box flags with the standard Windows values.
enum MsgBoxFlags : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button a message box returns.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

enum class MousePointer { Default, Hourglass };

// The button that a box with these flags answers when its default button is taken.
int DefaultButton(int flags);

class UiServices {
  public:
    virtual ~UiServices() = default;
    virtual int MsgBox(const QString& text, int flags, const QString& title) = 0;
    // A line of text the user types, starting from `defaultText`; nothing when the user cancels.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    virtual void DoEvents() = 0;
    // Keeps the windows painted while a call waits (on a database server); takes no user input.
    virtual void Repaint() {}
    virtual void SetMousePointer(MousePointer pointer) = 0;
    virtual void SendKeys(const QString& keys) = 0;
    // A file name to save to, "" when the user cancels. `filter` is in the form "Caption (*.ext)|*.ext".
    virtual QString ChooseSaveFile(const QString& title, const QString& filter,
                                   const QString& initialName) = 0;
    // Opens a document with the desktop's associated program; false when that fails.
    virtual bool OpenDocument(const QString& path) = 0;
};

// The services in force. Until the windows install theirs, a headless one answers every box with
// its default button and writes the text to the standard error.
UiServices& Ui();
void SetUi(UiServices* services);  // nullptr restores the headless one

// For tests: records every call and answers boxes and file choices from scripted queues
// (a box with nothing scripted answers its default button; a file choice answers "").
class RecordingUi : public UiServices {
  public:
    struct Box {
        QString text;
        int flags = 0;
        QString title;
    };

    struct Input {
        QString prompt;
        QString title;
        QString defaultText;
    };

    std::deque<int> buttons;                   // answers for the next boxes
    std::deque<std::optional<QString>> typed;  // answers for the next input boxes (default: OK as shown)
    std::deque<QString> fileNames;             // answers for the next file choices
    bool openSucceeds = true;

    std::vector<Box> boxes;
    std::vector<Input> inputs;
    int doEventsCalls = 0;
    int repaintCalls = 0;
    std::vector<MousePointer> pointers;
    QStringList keys;
    QStringList fileChoices;  // the filters asked with
    QStringList openedDocuments;

    int MsgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    void DoEvents() override;
    void Repaint() override;
    void SetMousePointer(MousePointer pointer) override;
    void SendKeys(const QString& keys) override;
    QString ChooseSaveFile(const QString& title, const QString& filter, const QString& initialName) override;
    bool OpenDocument(const QString& path) override;
};

// Installs a RecordingUi for the scope of a test and restores the previous services afterwards.
class ScopedRecordingUi : public RecordingUi {
  public:
    ScopedRecordingUi();
    ~ScopedRecordingUi() override;
    ScopedRecordingUi(const ScopedRecordingUi&) = delete;
    ScopedRecordingUi& operator=(const ScopedRecordingUi&) = delete;

  private:
    UiServices* previous_;
};

}  // namespace vb
