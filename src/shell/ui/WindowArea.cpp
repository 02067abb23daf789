#include "shell/ui/WindowArea.h"

#include <QEvent>
#include <QResizeEvent>

namespace jinlv {

WindowArea::WindowArea(QWidget* parent) : QMdiArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void WindowArea::setBackgroundWidget(QWidget* background) {
    if (background_ == background) return;
    delete background_.data();
    background_ = background;
    if (!background_) return;
    background_->setParent(viewport());
    fitBackground();
    background_->lower();
    background_->show();
}

QRect WindowArea::freeArea() const {
    const QRect visible = viewport()->rect();
    if (!freeArea_) return visible;
    const QRect free = freeArea_().intersected(visible);
    return free.isValid() ? free : visible;
}

bool WindowArea::viewportEvent(QEvent* event) {
    // The background follows the viewport before the area measures its children for the scroll bars, so
    // that it never makes the contents look larger than they are.
    if (event->type() == QEvent::Resize) fitBackground();
    return QMdiArea::viewportEvent(event);
}

void WindowArea::scrollContentsBy(int dx, int dy) {
    // Scrolling moves the child windows; the background stays where it is.
    QMdiArea::scrollContentsBy(dx, dy);
    fitBackground();
}

void WindowArea::fitBackground() {
    if (!background_) return;
    background_->setGeometry(viewport()->rect());
    background_->lower();
}

}  // namespace jinlv
