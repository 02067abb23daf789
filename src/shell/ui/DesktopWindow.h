#pragma once

#include <QWidget>

class QLabel;

namespace jinlv {

class DesktopButton;

// The desktop child window: nine large icons for the daily work and a column of thirteen report buttons. It
// opens nothing itself; a click asks the main window's dispatcher for the function name and option.
class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesktopWindow(QWidget* parent = nullptr);

    QLabel* tipLabel() const { return tip_; }
    // The part of the desktop left of the report column, where screens open.
    QRect freeArea() const;
    void focusFirstIcon();

Q_SIGNALS:
    void commandRequested(const QString& functionName, const QString& option);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DesktopButton* addButton(const QString& objectName, const QString& tip, const QCursor& pointer,
                             const QString& functionName, const QString& option);

    QLabel* tip_ = nullptr;
};

}  // namespace jinlv
