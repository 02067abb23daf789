#pragma once

#include <QMdiArea>
#include <QPointer>
#include <functional>

namespace jinlv {

// The main window's child-window area. Its background is a widget of its own (the desktop) that fills the
// visible area behind every child window: it is not a child window itself, so no click, double click, focus
// change or arrangement can bring it in front of a screen. Child windows larger than the area, or placed
// beyond it, get scroll bars.
class WindowArea : public QMdiArea {
    Q_OBJECT
public:
    explicit WindowArea(QWidget* parent = nullptr);

    // Takes ownership of `background` (nullptr removes the current one, which is deleted).
    void setBackgroundWidget(QWidget* background);
    QWidget* backgroundWidget() const { return background_; }

    // Where screens open and cascade: the visible area less what the background keeps free (the desktop's
    // report column), in viewport coordinates.
    QRect freeArea() const;
    void setFreeAreaProvider(std::function<QRect()> provider) { freeArea_ = std::move(provider); }

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void fitBackground();

    QPointer<QWidget> background_;
    std::function<QRect()> freeArea_;
};

}  // namespace jinlv
