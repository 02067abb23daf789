#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QMdiArea;

namespace jinlv {

// While a screen is the active child window, its own accelerators come before the main menu's: Alt+Q on a
// record screen presses the screen's "(Q)退出", not the menu bar's "退出(&Q)". Keys the screen does not use
// still reach the menus.
class ScreenShortcuts : public QObject {
    Q_OBJECT
public:
    ScreenShortcuts(QWidget* mainWindow, QMdiArea* area);
    ~ScreenShortcuts() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* screenButtonFor(QObject* receiver, const QKeyEvent& key) const;

    QPointer<QWidget> mainWindow_;
    QPointer<QMdiArea> area_;
};

}  // namespace jinlv
