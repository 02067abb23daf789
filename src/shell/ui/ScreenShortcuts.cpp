/*
 * An application-wide event filter gives the active child screen's Alt accelerators priority over
 * the main menu. It is installed on construction and removed on destruction. In both the
 * shortcut-override and the key-press phases, screenButtonFor looks for an enabled, visible button
 * on the active, non-minimised screen whose shortcut equals the pressed key. When one matches, the
 * override is accepted and the press clicks that button.
 */
#include "shell/ui/ScreenShortcuts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace jinlv {

ScreenShortcuts::ScreenShortcuts(QWidget* mainWindow, QMdiArea* area)
    : QObject(mainWindow), mainWindow_(mainWindow), area_(area) {
    qApp->installEventFilter(this);
}

ScreenShortcuts::~ScreenShortcuts() {
    qApp->removeEventFilter(this);
}

QAbstractButton* ScreenShortcuts::screenButtonFor(QObject* receiver, const QKeyEvent& key) const {
    if (!mainWindow_ || !area_ || !(key.modifiers() & Qt::AltModifier)) return nullptr;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != mainWindow_) return nullptr;
    QMdiSubWindow* active = area_->activeSubWindow();
    if (!active || !active->widget() || active->isMinimized()) return nullptr;
    // The combination keeps its modifiers, so Alt+Q matches a button whose shortcut is Alt+Q; the
    // first match in child order wins.
    const QKeySequence pressed(key.keyCombination());
    for (QAbstractButton* b : active->widget()->findChildren<QAbstractButton*>())
        if (b->shortcut() == pressed && b->isEnabled() && b->isVisible()) return b;
    return nullptr;
}

bool ScreenShortcuts::eventFilter(QObject* watched, QEvent* event) {
    // Accepting the override keeps the key away from the menu bar; the key press that follows presses the
    // screen's button.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (screenButtonFor(watched, *key)) {
            key->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QAbstractButton* b = screenButtonFor(watched, *key)) {
            // Repeats from a held key are consumed without clicking, so one press clicks once.
            if (!key->isAutoRepeat()) b->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace jinlv
