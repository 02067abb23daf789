#include "shell/ui/ScreenWindow.h"

#include <QCloseEvent>
#include <QDialog>

namespace jinlv {

ScreenWindow::ScreenWindow(const QString& formName, QWidget* screen) : formName_(formName) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(screen)) {
        // Inside the frame a dialog is an ordinary widget.
        dialog->setWindowFlags(Qt::Widget);
        dialog->setModal(false);
        connect(dialog, &QDialog::finished, this, &ScreenWindow::screenClosedItself, Qt::QueuedConnection);
    }
    // A screen that deletes itself when it closes leaves no widget behind to look at.
    connect(screen, &QObject::destroyed, this, &ScreenWindow::screenClosedItself, Qt::QueuedConnection);
    setWidget(screen);
    setWindowTitle(screen->windowTitle());
    if (!screen->windowIcon().isNull()) setWindowIcon(screen->windowIcon());
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && !closingFrame_) {
        if (event->type() == QEvent::Close)
            QMetaObject::invokeMethod(this, &ScreenWindow::screenClosedItself, Qt::QueuedConnection);
        else if (event->type() == QEvent::WindowTitleChange)
            setWindowTitle(widget()->windowTitle());
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    closingFrame_ = true;
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) closingFrame_ = false;
}

void ScreenWindow::screenClosedItself() {
    // A screen that refused to close is still showing.
    if (closingFrame_ || (widget() && !widget()->isHidden())) return;
    closingFrame_ = true;
    hide();
    deleteLater();
}

}  // namespace jinlv
