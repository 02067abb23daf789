#pragma once

#include <QMdiSubWindow>

namespace jinlv {

// The child-window frame around one screen. Closing the frame closes the screen; a screen that closes itself
// (its own "退出" button, or a dialog's accept/reject) takes the frame with it without being asked to close
// twice.
class ScreenWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    ScreenWindow(const QString& formName, QWidget* screen);
    QString formName() const { return formName_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void screenClosedItself();

    QString formName_;
    bool closingFrame_ = false;
};

}  // namespace jinlv
