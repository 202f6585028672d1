#include "runtime/HeadlessUi.h"

#include <QCoreApplication>
#include <cstdio>

namespace vb {

int HeadlessUi::MsgBox(const QString& text, int flags, const QString& title) {
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(title), qUtf8Printable(text));
    return DefaultButton(flags);
}

std::optional<QString> HeadlessUi::InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) {
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(title), qUtf8Printable(prompt));
    return defaultText;
}

void HeadlessUi::DoEvents() {
    if (QCoreApplication::instance() && intervalo_.Devida()) QCoreApplication::processEvents();
}

void HeadlessUi::SetMousePointer(MousePointer) {}

void HeadlessUi::SendKeys(const QString&) {}

QString HeadlessUi::ChooseSaveFile(const QString&, const QString&, const QString&) { return {}; }

bool HeadlessUi::OpenDocument(const QString&) { return false; }

}  // namespace vb
