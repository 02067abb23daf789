/*
 * Sends every message and Yes/No question either to an installed answerer or to a modal
 * QMessageBox with the mapped icon and a fallback title. ScopedMessageAnswerer swaps the shared
 * answerer in and restores the previous one when destroyed, so scopes nest in stack order.
 */
#include "shell/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "shell/ui/TitleWidth.h"

namespace jinlv {

namespace {
MessageAnswerer& answerer() {
    static MessageAnswerer a;
    return a;
}

QMessageBox::Icon boxIcon(NoticeIcon icon) {
    switch (icon) {
        case NoticeIcon::Warning:
            return QMessageBox::Warning;
        case NoticeIcon::Question:
            return QMessageBox::Question;
        case NoticeIcon::Critical:
            return QMessageBox::Critical;
        case NoticeIcon::Information:
            break;
    }
    // Information, and any value not listed, uses the Information icon.
    return QMessageBox::Information;
}

QString titleOr(const QString& title) {
    // An empty title falls back to the application's display name.
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}
}  // namespace

void ShowMessage(QWidget* parent, NoticeIcon icon, const QString& text, const QString& title) {
    if (answerer()) {
        // For a plain message the answerer's return value is ignored.
        answerer()(Notice{icon, text, title}, false);
        return;
    }
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Ok, parent);
    KeepTitleVisible(&box);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title, NoticeIcon icon) {
    if (answerer()) return answerer()(Notice{icon, text, title}, true);
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default button, so Enter without a choice answers No.
    box.setDefaultButton(QMessageBox::No);
    KeepTitleVisible(&box);
    return box.exec() == QMessageBox::Yes;
}

void InstallMessageBoxNoticeHandler() {
    setNoticeHandler(
        [](const Notice& n) { ShowMessage(QApplication::activeWindow(), n.icon, n.text, n.title); });
}

ScopedMessageAnswerer::ScopedMessageAnswerer(MessageAnswerer a) : previous_(answerer()) {
    answerer() = std::move(a);
}
ScopedMessageAnswerer::~ScopedMessageAnswerer() {
    answerer() = std::move(previous_);
}

}  // namespace jinlv
