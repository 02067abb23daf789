/*
 * Disables a period window's buttons while an operation runs. It puts them back, with the caption,
 * when the operation does not start or fails.
 */
#include "posting/ui/PeriodWorkState.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "shell/ui/MessageBoxes.h"

namespace jinlv {

PeriodWorkState::PeriodWorkState(QProgressBar* bar, std::initializer_list<QPushButton*> buttons,
                                 QLabel* caption)
    : bar_(bar), buttons_(buttons), caption_(caption) {}

void PeriodWorkState::begin(const QString& working) {
    if (caption_) {
        // Only begin() saves the caption's text. Calling restore() or finished() without begin()
        // sets an empty caption.
        shownBefore_ = caption_->text();
        caption_->setText(working);
    }
    for (QPushButton* button : buttons_) button->setEnabled(false);
}

void PeriodWorkState::restore() {
    if (caption_) caption_->setText(shownBefore_);
    for (QPushButton* button : buttons_) button->setEnabled(true);
}

bool PeriodWorkState::finished(QWidget* window, const Outcome& outcome) {
    // Success leaves the buttons disabled and the bar where it stopped; the caller goes on to
    // close the window.
    if (outcome) return true;
    if (caption_) caption_->setText(shownBefore_);
    bar_->setValue(0);
    for (QPushButton* button : buttons_) button->setEnabled(true);
    ShowMessage(window, outcome.icon(), outcome.text());
    return false;
}

}  // namespace jinlv
