#pragma once

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "TestDatabase.h"
#include "security/GroupRights.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Session.h"
#include "ui/ModalDriver.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv::test {

// The fixture of every widget test: a fresh delivered database (TestDatabase), a session logged in as
// "System" of "系统管理员组" (or as an operator with chosen rights), a clock fixed at FixedNow, every screen
// registered under its name, and the modal driver that answers dialogs and records message boxes.
class ScreenTest : public StoreTest {
protected:
    // The moment the session's clock shows: inside the delivered book's open period (December 2026).
    static QDateTime FixedNow() { return QDateTime(QDate(2026, 12, 15), QTime(10, 30)); }

    void SetUp() override;
    void TearDown() override;

    Session& session() const { return *session_; }
    // Loads the parameters, counter settings, size groups and company row, as the main window does at login.
    void loadLoginContext();
    // Adds the group `group` with the administrators' rights changed by `change`, adds `operatorName`
    // (password "1") to it and logs the session in as that operator. Screens opened afterwards read its
    // rights.
    void logInWithRights(const QString& operatorName, const QString& group,
                         const std::function<void(GroupRightsRow& row)>& change);

    // Creates the screen registered under `name` as the dispatcher does (the property "functionName", then
    // loadScreen() when it has one) and shows it as the active window. The fixture owns it.
    QWidget* openScreen(const QString& name, const QString& functionName = {});
    template <class T>
    T* openScreen(const QString& name, const QString& functionName = {}) {
        QWidget* w = openScreen(name, functionName);
        T* typed = qobject_cast<T*>(w);
        EXPECT_TRUE(typed) << name.toStdString() << " is not a " << T::staticMetaObject.className();
        return typed;
    }

    // Shows a window as the active one, so that the focus moves as an operator moves it.
    static void showActive(QWidget* window);
    // Enters text into a box and moves the focus on to another one.
    static void typeAndLeave(QLineEdit* box, const QString& text, QWidget* next);
    // A named child (the test fails, naming it, when it is missing).
    template <class T>
    static T* child(const QWidget* w, const QString& name) {
        return control<T>(w, name);
    }
    static void click(const QWidget* w, const QString& buttonName) {
        QTest::mouseClick(child<QPushButton>(w, buttonName), Qt::LeftButton);
    }

    QString text(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toString();
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }

    // What the message boxes and notices said, and the questions asked (answered by `modals`).
    QStringList messages() const { return modals.messages(); }
    QStringList questions() const { return modals.questions(); }

    ModalDriver modals;
    ScreenRegistry registry;

private:
    std::unique_ptr<Session> session_;
    std::vector<QPointer<QWidget>> screens_;  // deleted before the session; a screen may close itself away
};

}  // namespace jinlv::test
