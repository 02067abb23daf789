#pragma once

#include <QAbstractButton>

namespace jinlv {

// The small "..." button of the pickers (objectName "Uc_button1"): a raised border of four lines that sinks
// while the mouse button is held on it.
class EllipsisButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
public:
    explicit EllipsisButton(QWidget* parent = nullptr);

    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    QSize sizeHint() const override { return {20, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int borderWidth_ = 1;
};

}  // namespace jinlv
