#include "docframe/ui/WaitIndicator.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace jinlv {

WaitIndicator::WaitIndicator(QWidget* screen) : QDialog(screen, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(u"WaitIndicator"_qs);
    setWindowTitle(tr("请稍候"));
    // The screen waits with the navigator; only the indicator takes input meanwhile.
    setWindowModality(Qt::WindowModal);
    auto* text = new QLabel(tr("数据库正被其他电脑使用，正在等待……"), this);
    text->setObjectName(u"lblWait"_qs);
    auto* giveUp = new QPushButton(tr("放弃"), this);
    giveUp->setObjectName(u"cmdGiveUp"_qs);
    connect(giveUp, &QPushButton::clicked, this, &WaitIndicator::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(giveUp);
}

WaitIndicator::~WaitIndicator() {
    restoreCursor();
}

void WaitIndicator::started() {
    if (depth_++ > 0) return;
    givenUp_ = false;
    // At once, not after a timer: the screen's thread is inside the step, so a timer would not fire before a
    // long read ended. A step too short to notice restores the cursor before it is ever drawn.
    showCursor();
}

void WaitIndicator::ended() {
    if (depth_ == 0 || --depth_ > 0) return;
    restoreCursor();
    hide();
}

bool WaitIndicator::keepWaiting() {
    if (givenUp_) return false;
    if (!isVisible()) show();
    QEventLoop pause;
    QTimer::singleShot(kPauseMs, &pause, &QEventLoop::quit);
    connect(this, &QDialog::rejected, &pause, &QEventLoop::quit);
    pause.exec();
    return !givenUp_;
}

void WaitIndicator::reject() {
    givenUp_ = true;
    QDialog::reject();
}

void WaitIndicator::showCursor() {
    if (cursorShown_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorShown_ = true;
}

void WaitIndicator::restoreCursor() {
    if (!cursorShown_) return;
    QApplication::restoreOverrideCursor();
    cursorShown_ = false;
}

}  // namespace jinlv
