#include "pricetable/windows/QtUiServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>
#include <vector>

namespace windows {
namespace {

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0x70) {
        case vb::vbCritical:
            return QMessageBox::Critical;
        case vb::vbQuestion:
            return QMessageBox::Question;
        case vb::vbExclamation:
            return QMessageBox::Warning;
        case vb::vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The buttons of a box in their Windows order, each with the result it returns.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(int flags) {
    switch (flags & 7) {
        case vb::vbOKCancel:
            return {{QMessageBox::Ok, vb::vbOK}, {QMessageBox::Cancel, vb::vbCancel}};
        case vb::vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vb::vbAbort},
                    {QMessageBox::Retry, vb::vbRetry},
                    {QMessageBox::Ignore, vb::vbIgnore}};
        case vb::vbYesNoCancel:
            return {{QMessageBox::Yes, vb::vbYes},
                    {QMessageBox::No, vb::vbNo},
                    {QMessageBox::Cancel, vb::vbCancel}};
        case vb::vbYesNo:
            return {{QMessageBox::Yes, vb::vbYes}, {QMessageBox::No, vb::vbNo}};
        case vb::vbRetryCancel:
            return {{QMessageBox::Retry, vb::vbRetry}, {QMessageBox::Cancel, vb::vbCancel}};
        default:
            return {{QMessageBox::Ok, vb::vbOK}};
    }
}

// One key of a SendKeys text: "{TAB}", "{ENTER}", "{ESC}", "~" or a plain character.
struct Key {
    int code;
    QString text;
};

constexpr int kActivationRetries = 50;
constexpr int kActivationWaitMs = 10;

std::vector<Key> ParseKeys(const QString& keys) {
    std::vector<Key> result;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'{') {
            const qsizetype end = keys.indexOf(u'}', i + 2);
            if (end > i) {
                const QString name = keys.mid(i + 1, end - i - 1).toUpper();
                if (name == u"TAB")
                    result.push_back({Qt::Key_Tab, QStringLiteral("\t")});
                else if (name == u"ENTER")
                    result.push_back({Qt::Key_Return, QStringLiteral("\r")});
                else if (name == u"ESC")
                    result.push_back({Qt::Key_Escape, {}});
                else
                    result.push_back({0, name});
                i = end;
                continue;
            }
        }
        if (keys[i] == u'~')
            result.push_back({Qt::Key_Return, QStringLiteral("\r")});
        else
            result.push_back({0, QString(keys[i])});
    }
    return result;
}

void DeliverKeys(std::vector<Key> keys, int retries) {
    QTimer::singleShot(retries == kActivationRetries ? 0 : kActivationWaitMs, qApp, [keys, retries] {
        if (QApplication::focusWidget() == nullptr) {
            if (retries > 0) DeliverKeys(keys, retries - 1);
            return;
        }
        for (const Key& key : keys) {
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr) return;
            QKeyEvent press(QEvent::KeyPress, key.code, Qt::NoModifier, key.text);
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key.code, Qt::NoModifier, key.text);
            if (QApplication::focusWidget() == target) QCoreApplication::sendEvent(target, &release);
        }
    });
}

}  // namespace

QString QtNameFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << (parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + patterns + u')');
    }
    if (filters.isEmpty()) filters << filter;
    return filters.join(QStringLiteral(";;"));
}

int QtUiServices::MsgBox(const QString& text, int flags, const QString& title) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(IconOf(flags), title, text, QMessageBox::NoButton, owner);
    const auto buttons = ButtonsOf(flags);
    for (const auto& [button, result] : buttons) box.addButton(button);
    const size_t defaultIndex = static_cast<size_t>((flags & 0x300) >> 8);
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);
    // Escape answers Cancel where the box has it, otherwise its only button.
    for (const auto& [button, result] : buttons)
        if (result == vb::vbCancel || buttons.size() == 1) box.setEscapeButton(button);
    box.exec();
    // Without a window manager nothing gives the window its activation back: its fields would get
    // no focus events (their checks would not run) and a button pressed as the box opened would
    // keep its press.
    if (owner && owner->isVisible()) {
        owner->activateWindow();
        QApplication::setActiveWindow(owner);
    }
    for (const auto& [button, result] : buttons)
        if (box.clickedButton() == box.button(button)) return result;
    return vb::DefaultButton(flags);
}

void QtUiServices::DoEvents() {
    if (!intervalo_.Devida()) return;
    const PinturaEspacada::Durante espacadas(pinturas_);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtUiServices::Repaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void QtUiServices::SetMousePointer(vb::MousePointer pointer) {
    QApplication::restoreOverrideCursor();
    if (pointer == vb::MousePointer::Hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Like the desktop's keystrokes, the keys arrive after the running handler has returned, at the
// widget that has the focus then. A window that is still being activated (a dialog over it has just
// closed) is waited for a little.
void QtUiServices::SendKeys(const QString& keys) { DeliverKeys(ParseKeys(keys), kActivationRetries); }

// A name typed without an extension gets the filter's first one.
std::optional<QString> QtUiServices::InputBox(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    bool accepted = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                               defaultText, &accepted);
    if (!accepted) return std::nullopt;
    return text;
}

QString QtUiServices::ChooseSaveFile(const QString& title, const QString& filter,
                                     const QString& initialName) {
    QFileDialog dialog(QApplication::activeWindow(), title, initialName, QtNameFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QRegularExpressionMatch extension =
        QRegularExpression(QStringLiteral("\\*\\.([A-Za-z0-9]+)")).match(filter.section(u'|', 1, 1));
    if (extension.hasMatch()) dialog.setDefaultSuffix(extension.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool QtUiServices::OpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace windows
