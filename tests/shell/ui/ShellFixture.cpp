/*
 * Fake screens for the shell tests. RegisterFakeScreens registers a factory for each form name the
 * dispatcher knows: a FakeDialog for forms whose dispatch mode is not Child, and a FakeScreen
 * otherwise. Both kinds append an OpenRecord to the shared ScreenLog when loadScreen is called,
 * capturing the dynamic properties set on them before that call. A FakeDialog shown modally marks
 * its records modal, fills in a confirmed selection and a report request if the log asks for that,
 * and accepts itself once its modal loop runs. SessionTest::SetUp runs the screen fixture's setup
 * first, then registers the fakes into that fixture's registry and this fixture's log.
 */
#include "ShellFixture.h"

#include <QDynamicPropertyChangeEvent>
#include <QTimer>

#include "reports/ReportRequest.h"
#include "security/GroupRights.h"
#include "security/UserAdministration.h"
#include "shell/ui/DispatchTable.h"

namespace jinlv::test {

namespace {
// Only dynamic properties are collected, so declared Qt properties such as objectName never appear
// in the record.
QVariantMap propertiesOf(const QObject* o) {
    QVariantMap out;
    for (const QByteArray& name : o->dynamicPropertyNames())
        out.insert(QString::fromLatin1(name), o->property(name));
    return out;
}

bool isModalForm(const QString& formName) {
    for (const DispatchEntry& e : DispatchTable())
        if (e.formName == formName) return e.mode != ScreenMode::Child;
    return false;
}
}  // namespace

FakeScreen::FakeScreen(const QString& formName, Session& session, ScreenLog& log, QWidget* parent)
    : QWidget(parent), rights(session.db(), session.context.OperatorName, u"销货单"_qs), log_(log) {
    setObjectName(formName);
    setWindowTitle(u"窗口 "_qs + formName);
}

void FakeScreen::loadScreen() {
    log_.opened.append({objectName(), propertiesOf(this), false});
}

FakeDialog::FakeDialog(const QString& formName, Session&, ScreenLog& log, QWidget* parent)
    : QDialog(parent), log_(log) {
    setObjectName(formName);
    setWindowTitle(u"对话框 "_qs + formName);
    AnswersItself(this);
}

void FakeDialog::loadScreen() {
    log_.opened.append({objectName(), propertiesOf(this), false});
}

void FakeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every record with this form name is updated, including records left by earlier openings of
    // the same form.
    for (OpenRecord& r : log_.opened)
        if (r.formName == objectName()) r.modal = isModal();
    if (!isModal()) return;
    if (log_.confirmSelections) {
        const QString name = property("Str_Cxmc").toString();
        setProperty("BO_CX", true);
        setProperty("Bo_RS", true);
        ReportRequest request;
        // A non-empty Str_Cxmc names the report; otherwise the form's own name is used.
        request.reportName = name.isEmpty() ? objectName() : name;
        request.layout = SizeLayout::Single;
        request.from = QDate(2024, 3, 1);
        request.to = QDate(2024, 3, 31);
        request.warehouse = u"门店"_qs;
        setProperty("reportRequest", QVariant::fromValue(request));
    }
    // Accepting waits for a zero-delay timer because showEvent runs before exec's event loop has
    // started. The dialog therefore closes only once that loop is running and can return.
    QTimer::singleShot(0, this, &QDialog::accept);
}

void RegisterFakeScreens(ScreenRegistry& registry, ScreenLog& log) {
    for (const QString& form : DispatchedFormNames()) {
        // The report windows of the families are child windows even though their selection is modal.
        if (isModalForm(form))
            registry.add(form, [form, &log](Session& s, QWidget* parent) -> QWidget* {
                // form is captured by value because the loop variable ends with each pass. log is
                // captured by reference, so it must outlive every factory in the registry.
                return new FakeDialog(form, s, log, parent);
            });
        else
            registry.add(form, [form, &log](Session& s, QWidget* parent) -> QWidget* {
                return new FakeScreen(form, s, log, parent);
            });
    }
}

void SessionTest::SetUp() {
    ScreenTest::SetUp();
    RegisterFakeScreens(registry, log);
}

void SessionTest::addClerk() {
    auto grid = LoadGroupRights(db(), AdministratorGroupName());
    for (auto& g : grid)
        if (g.XTMC == u"销货单"_qs) g.SecAdd = 0;
    ASSERT_EQ(AddGroup(db(), u"店员"_qs, grid), UserAdminResult::Done);
    ASSERT_EQ(AddOperator(db(), u"小王"_qs, u"1"_qs, u"1"_qs, u"店员"_qs), UserAdminResult::Done);
}

}  // namespace jinlv::test
