#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

namespace jinlv {

// The screen's side of a wait on the database (RecordNavigator::waiting). A step that may wait (a save, a
// delete, a query) shows the wait cursor while it runs, and the cursor is restored when the step ends,
// however it ends. While a save or delete finds the database busy, the navigator asks between two short
// attempts whether to go on: the indicator (objectName "WaitIndicator") then says so, keeps the screen from
// being used meanwhile and offers "放弃" (or Esc), which gives the wait up and leaves the screen as it was.
// Only the answer goes back to the navigator; nothing in core touches a widget.
class WaitIndicator : public QDialog {
    Q_OBJECT
public:
    explicit WaitIndicator(QWidget* screen);
    ~WaitIndicator() override;

    void started();
    void ended();
    // Shows the indicator, lets the screen breathe for a short pause, and says whether to keep waiting.
    bool keepWaiting();
    bool givenUp() const { return givenUp_; }

    static constexpr int kPauseMs = 150;

protected:
    void reject() override;

private:
    void showCursor();
    void restoreCursor();

    int depth_ = 0;
    bool cursorShown_ = false;
    bool givenUp_ = false;
};

}  // namespace jinlv
