#include "shell/ui/DesktopButton.h"

#include <QMouseEvent>

namespace jinlv {

DesktopButton::DesktopButton(const QString& tip, const QCursor& pointer, QWidget* parent)
    : QToolButton(parent), tip_(tip), pointer_(pointer) {
    setCursor(pointer_);
    setMouseTracking(true);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void DesktopButton::enterEvent(QEnterEvent* event) {
    Q_EMIT hovered(tip_);
    QToolButton::enterEvent(event);
}

void DesktopButton::mouseMoveEvent(QMouseEvent* event) {
    QToolButton::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton) {
        // A plain move over the button is the button's: it must not reach the desktop, which clears the tip.
        event->accept();
        Q_EMIT hovered(tip_);
    }
}

void DesktopButton::mousePressEvent(QMouseEvent* event) {
    setCursor(Qt::WaitCursor);
    QToolButton::mousePressEvent(event);
}

void DesktopButton::mouseReleaseEvent(QMouseEvent* event) {
    setCursor(pointer_);
    QToolButton::mouseReleaseEvent(event);
}

}  // namespace jinlv
