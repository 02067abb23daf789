#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "TestDatabase.h"
#include "docframe/ui/RecordNavigatorBar.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv::test {

// A delivered database with a session logged in as System, and every message box recorded: questions get
// `answer`.
class ScreenTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        session = std::make_unique<Session>(db(), DefaultStartOptions(fresh().dataDir()));
        session->context.OperatorName = u"System"_qs;
        answerer = std::make_unique<ScopedMessageAnswerer>([this](const Notice& n, bool question) {
            (question ? questions : messages) << n.text;
            return answer;
        });
        // Core routines (the navigator among them) speak through notices.
        notices = std::make_unique<ScopedNoticeHandler>([this](const Notice& n) { messages << n.text; });
    }
    void TearDown() override {
        notices.reset();
        answerer.reset();
        session.reset();
        StoreTest::TearDown();
    }

    // Shows the screen as the active window, so that the focus moves as an operator moves it.
    void showActive(QWidget* screen) {
        screen->show();
        QApplication::setActiveWindow(screen);
        QApplication::processEvents();
    }
    // Enters text into a box and moves the focus on to another one.
    static void typeAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
        QApplication::setActiveWindow(box->window());
        box->setFocus();
        box->selectAll();
        box->insert(text);  // as typed; the test keyboard knows only ASCII keys
        next->setFocus();
        QApplication::processEvents();
    }
    static void press(RecordNavigatorBar* bar, RecordNavigator::Button b) { bar->press(b); }

    QString text(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toString();
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }

    std::unique_ptr<Session> session;
    std::unique_ptr<ScopedMessageAnswerer> answerer;
    std::unique_ptr<ScopedNoticeHandler> notices;
    QStringList messages;
    QStringList questions;
    bool answer = true;
};

}  // namespace jinlv::test
