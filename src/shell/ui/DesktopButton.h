#pragma once

#include <QCursor>
#include <QToolButton>

namespace jinlv {

// An icon or report button of the desktop: tells the desktop its tip when the mouse comes over it, and shows
// the hourglass while a mouse button is held on it.
class DesktopButton : public QToolButton {
    Q_OBJECT
public:
    DesktopButton(const QString& tip, const QCursor& pointer, QWidget* parent = nullptr);
    const QString& tip() const { return tip_; }
    const QCursor& pointer() const { return pointer_; }

Q_SIGNALS:
    void hovered(const QString& tip);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString tip_;
    QCursor pointer_;
};

}  // namespace jinlv
