/*
 * Paints a "..." button by hand. It fills the button colour, draws four border lines whose light
 * and dark colours swap while the button is pressed, and moves the text one pixel down and right
 * when pressed. The border width is kept at 1 or more, and each change repaints.
 */
#include "docframe/ui/EllipsisButton.h"

#include <QPainter>

namespace jinlv {

EllipsisButton::EllipsisButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(u"Uc_button1"_qs);
    setText(u"..."_qs);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
}

void EllipsisButton::setBorderWidth(int width) {
    // A width below 1, for example 0 or -3, becomes 1.
    borderWidth_ = std::max(1, width);
    update();
}

void EllipsisButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.button());
    // w and h are the last pixel coordinates, so the lines run along the widget's own edge.
    const int w = width() - 1;
    const int h = height() - 1;
    // At rest the top and left edges are light and the others grey; held down, the colours change places.
    const QColor light = pal.color(QPalette::Window).lighter(120);
    const QColor dark = Qt::gray;
    const bool down = isDown();
    p.setPen(QPen(down ? dark : light, borderWidth_));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.setPen(QPen(down ? light : dark, borderWidth_));
    // The bottom and right lines start at 1, which leaves the corner pixels to the top and left
    // lines.
    p.drawLine(1, h, w, h);
    p.drawLine(w, 1, w, h);
    p.setPen(isEnabled() ? pal.color(QPalette::ButtonText)
                         : pal.color(QPalette::Disabled, QPalette::ButtonText));
    // The disabled text colour is used when the button is disabled, and the one-pixel shift adds
    // to the sunken look while it is held.
    p.drawText(rect().translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
}

}  // namespace jinlv
