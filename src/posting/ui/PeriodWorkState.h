#pragma once

#include <QList>
#include <QString>
#include <initializer_list>

#include "store/Outcome.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace jinlv {

// How a period window looks while one of its operations runs: its caption (where it has one) says so and its
// buttons wait. When the operation does not start or fails the window goes back to how it was.
class PeriodWorkState {
public:
    PeriodWorkState(QProgressBar* bar, std::initializer_list<QPushButton*> buttons,
                    QLabel* caption = nullptr);

    // Shows `working` in the caption (the caption's text is kept) and disables the buttons.
    void begin(const QString& working = {});
    // The caption's text back, the buttons enabled.
    void restore();
    // After the operation: a failure restores the window, puts the bar back to 0 and shows why.
    // Returns whether the operation succeeded.
    bool finished(QWidget* window, const Outcome& outcome);

private:
    QProgressBar* bar_;
    QList<QPushButton*> buttons_;
    QLabel* caption_;
    QString shownBefore_;
};

}  // namespace jinlv
