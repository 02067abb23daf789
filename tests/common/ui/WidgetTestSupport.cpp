/*
 * Polls every 10 ms for a new visible modal widget and runs the action on it once; after 500 polls
 * with none the test fails. In both cases the timer stops and deletes itself.
 */
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace jinlv::test {

void WhenModalShown(std::function<void(QWidget* modal)> action) {
    // The modal already open at the call is remembered, so it is not taken for the new one.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, before, action, waited] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before.data() && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
            return;
        }
        if (++*waited > 500) {  // about five seconds
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window was shown";
        }
    });
    timer->start(10);
}

}  // namespace jinlv::test
