/*
 * Sets up and tears down the widget-test session and opens screens the way the dispatcher does.
 * SetUp builds the Session on the fresh database and logs it in as the administrator with a fixed
 * clock. Screens from openScreen are kept as QPointers; TearDown deletes them, runs the deferred
 * deletes and verifies the modal driver before the session is reset.
 */
#include "ui/ScreenFixture.h"

#include "security/UserAdministration.h"

namespace jinlv::test {

void ScreenTest::SetUp() {
    StoreTest::SetUp();
    session_ = std::make_unique<Session>(db(), DefaultStartOptions(fresh().dataDir()));
    session_->context.LoggedIn = true;
    session_->context.OperatorName = u"System"_qs;
    session_->context.GroupName = AdministratorGroupName();
    session_->clock = Clock::fixedAt(FixedNow());
    RegisterAllScreens(registry);
}

void ScreenTest::TearDown() {
    // The QPointer is null for a screen that has already deleted itself, and deleting null does
    // nothing.
    for (QPointer<QWidget>& screen : screens_) delete screen.data();
    screens_.clear();
    // Widgets queued with deleteLater while the screens went are deleted here, before session_ is
    // reset.
    RunDeferredDeletes();
    modals.verify();
    session_.reset();
    StoreTest::TearDown();
}

void ScreenTest::loadLoginContext() {
    LoadLoginContext(*session_);
}

void ScreenTest::logInWithRights(const QString& operatorName, const QString& group,
                                 const std::function<void(GroupRightsRow&)>& change) {
    // The new group starts from the administrators' rights grid, so a `change` that alters nothing
    // gives it the administrators' rights.
    auto grid = LoadGroupRights(db(), AdministratorGroupName());
    for (GroupRightsRow& row : grid) change(row);
    ASSERT_EQ(AddGroup(db(), group, grid), UserAdminResult::Done);
    ASSERT_EQ(AddOperator(db(), operatorName, u"1"_qs, u"1"_qs, group), UserAdminResult::Done);
    session_->context.OperatorName = operatorName;
    session_->context.GroupName = group;
}

QWidget* ScreenTest::openScreen(const QString& name, const QString& functionName) {
    QWidget* screen = registry.create(name, *session_, nullptr);
    EXPECT_TRUE(screen) << "no screen is registered as " << name.toStdString();
    if (!screen) return nullptr;
    screens_.push_back(screen);
    screen->setProperty("functionName", functionName);
    // indexOfMethod gives -1 unless the screen declares loadScreen() as a slot or invokable, so
    // screens without it are only shown.
    if (screen->metaObject()->indexOfMethod("loadScreen()") >= 0)
        QMetaObject::invokeMethod(screen, "loadScreen", Qt::DirectConnection);
    showActive(screen);
    return screen;
}

void ScreenTest::showActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

void ScreenTest::typeAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    box->selectAll();
    box->insert(text);  // as typed; the test keyboard knows only ASCII keys
    next->setFocus();
    QApplication::processEvents();
}

}  // namespace jinlv::test
