/*
 * Keeps one process-wide pointer to the services that talk to the user. Ui() reads it afresh on
 * each call and falls back to the headless object while it is null, so SetUi takes effect from the
 * next call. The recording services log a request first, then take the answer from the front of
 * its queue, or a default when that queue is empty.
 */
#include "runtime/UiServices.h"

#include "runtime/HeadlessUi.h"

namespace vb {
namespace {

HeadlessUi& Headless() {
    static HeadlessUi headless;
    return headless;
}

// Gives a reference to the pointer itself so that SetUi can assign through it. The pointer does
// not own its target: whoever installs services keeps them alive until others are installed.
UiServices*& Installed() {
    static UiServices* services = nullptr;
    return services;
}

}  // namespace

int DefaultButton(int flags) {
    // The buttons of each box, left to right, by the box's button set (the low three bits).
    static const std::vector<std::vector<int>> buttons = {
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    const size_t set = static_cast<size_t>(flags & 7);
    const std::vector<int>& row = set < buttons.size() ? buttons[set] : buttons[0];
    // 259 (vbYesNoCancel + vbDefaultButton2) gives set 3 and index 1, so vbNo; 516 asks for a
    // third button of vbYesNo's two and gets the first, vbYes.
    const size_t index = static_cast<size_t>((flags >> 8) & 3);
    return index < row.size() ? row[index] : row[0];
}

UiServices& Ui() { return Installed() ? *Installed() : static_cast<UiServices&>(Headless()); }

void SetUi(UiServices* services) { Installed() = services; }

int RecordingUi::MsgBox(const QString& text, int flags, const QString& title) {
    boxes.push_back(Box{text, flags, title});
    if (buttons.empty()) return DefaultButton(flags);
    const int answer = buttons.front();
    buttons.pop_front();
    return answer;
}

std::optional<QString> RecordingUi::InputBox(const QString& prompt, const QString& title,
                                             const QString& defaultText) {
    inputs.push_back(Input{prompt, title, defaultText});
    if (typed.empty()) return defaultText;
    // Read before pop_front destroys the entry; a queued nullopt stands for a cancelled box.
    const bool cancelled = !typed.front().has_value();
    QString answer = cancelled ? QString() : *typed.front();
    typed.pop_front();
    if (cancelled) return std::nullopt;
    return answer;
}

void RecordingUi::DoEvents() { ++doEventsCalls; }

void RecordingUi::Repaint() { ++repaintCalls; }

void RecordingUi::SetMousePointer(MousePointer pointer) { pointers.push_back(pointer); }

void RecordingUi::SendKeys(const QString& sent) { keys.append(sent); }

QString RecordingUi::ChooseSaveFile(const QString&, const QString& filter, const QString&) {
    fileChoices.append(filter);
    if (fileNames.empty()) return {};
    QString answer = fileNames.front();
    fileNames.pop_front();
    return answer;
}

bool RecordingUi::OpenDocument(const QString& path) {
    openedDocuments.append(path);
    return openSucceeds;
}

// Scopes must end in reverse order, since each one puts back what it found.
ScopedRecordingUi::ScopedRecordingUi() : previous_(&Ui()) { SetUi(this); }

ScopedRecordingUi::~ScopedRecordingUi() { SetUi(previous_); }

}  // namespace vb
