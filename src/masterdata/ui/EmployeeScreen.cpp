/*
 * Builds the employee master-record screen on MasterRecordScreen, which gets its table, ordering
 * and titles from employeeSetup. The constructor lays out named boxes in a label/box grid beside a
 * photo panel. The overrides fill the boxes from the navigator's current row (showFields), empty
 * them for a new record (showBlank) and switch them between read-only and editable (setEditable).
 * Both saves first pass acceptTyped, which can refuse the save. Then entry() gathers the boxes
 * into an EmployeeEntry, and EmployeeFieldsToWrite turns it into the fields written.
 */
#include "masterdata/ui/EmployeeScreen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "masterdata/ui/BoxRules.h"
#include "masterdata/ui/DateBox.h"
#include "masterdata/ui/LookupCombo.h"
#include "masterdata/ui/PicturePanel.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// The setup passed to the base: the employee kind and titles, the select over jcxxzy with its
// ORDER BY on GZBH, and the other table and prefix names the base uses.
MasterRecordSetup employeeSetup() {
    return {MasterRecordKind::Employee,
            u"职员"_qs,
            u"select * from  jcxxzy"_qs,
            u"  ORDER BY JCXXZY.GZBH "_qs,
            u"ZY"_qs,
            u"职员信息查询"_qs,
            u"职员档案管理"_qs,
            u"JcxxZY"_qs,
            u"GZBH"_qs,
            u"ZY"_qs};
}

// A null number shows as an empty box rather than as a zero.
QString numberBoxText(const Row& row, const QString& field) {
    return row.isNull(field) ? QString() : NumberText(row.number(field));
}

}  // namespace

EmployeeScreen::EmployeeScreen(Session& session, QWidget* parent)
    : MasterRecordScreen(session, employeeSetup(), parent) {
    setObjectName(u"frmjcxxzy"_qs);
    setWindowTitle(tr("职员管理"));
    QWidget* b = body();
    // Helpers that create a box on the body under the given object name.
    const auto line = [b](const QString& name) {
        auto* e = new QLineEdit(b);
        e->setObjectName(name);
        return e;
    };
    const auto date = [b](const QString& name) {
        auto* d = new DateBox(b);
        d->setObjectName(name);
        return d;
    };
    number_ = line(u"Text1"_qs);
    name_ = line(u"Text2"_qs);
    birth_ = date(u"UC_date1"_qs);
    department_ = new LookupCombo(b);
    department_->setObjectName(u"ComBoXz1"_qs);
    // Each combo gets its lookup list: departments from fzbmmc.BMMC, positions from fzzw.zwmc.
    department_->ComBoRs = LookupList(session.db(), u"fzbmmc"_qs, u"BMMC"_qs);
    position_ = new LookupCombo(b);
    position_->setObjectName(u"ComBoXz2"_qs);
    position_->ComBoRs = LookupList(session.db(), u"fzzw"_qs, u"zwmc"_qs);
    salary_ = line(u"Text11"_qs);
    bonus_ = line(u"Text12"_qs);
    joined_ = date(u"UC_date2"_qs);
    left_ = date(u"UC_date3"_qs);
    postal_ = line(u"Text13"_qs);
    telephone_ = line(u"Text9"_qs);
    mobile_ = line(u"Text10"_qs);
    address_ = line(u"Text5"_qs);
    identityCard_ = line(u"Text8"_qs);
    profile_ = new QPlainTextEdit(b);
    profile_->setObjectName(u"Text3"_qs);
    profile_->setMaximumHeight(60);
    male_ = new QRadioButton(tr("男"), b);
    male_->setObjectName(u"Option1(0)"_qs);
    female_ = new QRadioButton(tr("女"), b);
    female_->setObjectName(u"Option1(1)"_qs);
    photo_ = new PicturePanel(false, b);

    auto* sex = new QHBoxLayout;
    sex->addWidget(male_);
    sex->addWidget(female_);
    auto* grid = new QGridLayout;
    // Each call fills one label/box pair: the label goes in grid column 2×column and the widget
    // just right of it, so add(2, 1, …) puts "职    务" in column 2 and the position combo in column
    // 3.
    const auto add = [&](int row, int column, const QString& label, QWidget* w) {
        grid->addWidget(new QLabel(label, b), row, column * 2);
        grid->addWidget(w, row, column * 2 + 1);
    };
    add(0, 0, tr("工作编号"), number_);
    add(0, 1, tr("职员姓名"), name_);
    // The sex pair is a layout rather than a widget, so its row is placed by hand.
    grid->addWidget(new QLabel(tr("性    别"), b), 1, 0);
    grid->addLayout(sex, 1, 1);
    add(1, 1, tr("出生日期"), birth_);
    add(2, 0, tr("部门名称"), department_);
    add(2, 1, tr("职    务"), position_);
    add(3, 0, tr("工    资"), salary_);
    add(3, 1, tr("奖    金"), bonus_);
    add(4, 0, tr("到职日期"), joined_);
    add(4, 1, tr("离职日期"), left_);
    add(5, 0, tr("邮    编"), postal_);
    add(5, 1, tr("联系电话"), telephone_);
    add(6, 0, tr("移动电话"), mobile_);
    add(6, 1, tr("身份证号"), identityCard_);
    grid->addWidget(new QLabel(tr("住宅地址"), b), 7, 0);
    // The address and profile span columns 1 to 3, across both pairs of their row.
    grid->addWidget(address_, 7, 1, 1, 3);
    grid->addWidget(new QLabel(tr("简    介"), b), 8, 0);
    grid->addWidget(profile_, 8, 1, 1, 3);
    auto* layout = new QHBoxLayout(b);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(photo_);

    // Each combo runs its own IniComBo whenever it reports getting the focus.
    for (LookupCombo* combo : {department_, position_})
        connect(combo, &LookupComboBase::ComBoGotFocus, combo, [combo] { combo->IniComBo(); });
}

// The work number is not part of the entry; saveNew passes it separately, and saveEdit does not
// write it.
EmployeeEntry EmployeeScreen::entry() const {
    EmployeeEntry e;
    e.name = name_->text();
    e.male = male_->isChecked();
    e.birthDate = birth_->date();
    e.joinedDate = joined_->date();
    e.leftDate = left_->date();
    e.department = department_->ComBoValue();
    e.position = position_->ComBoValue();
    e.salary = salary_->text();
    e.bonus = bonus_->text();
    e.postalCode = postal_->text();
    e.telephone = telephone_->text();
    e.mobile = mobile_->text();
    e.homeAddress = address_->text();
    e.identityCard = identityCard_->text();
    e.profile = profile_->toPlainText();
    e.photoPath = photo_->path();
    return e;
}

// With known false both options end up unchecked, for example setSex(false, false) for a new
// record; with known true exactly one is checked.
void EmployeeScreen::setSex(bool male, bool known) {
    // Emptying a pair of options needs the exclusivity lifted for a moment.
    male_->setAutoExclusive(false);
    female_->setAutoExclusive(false);
    male_->setChecked(known && male);
    female_->setChecked(known && !male);
    // Exclusivity is restored, so the operator's own clicks still check only one option.
    male_->setAutoExclusive(true);
    female_->setAutoExclusive(true);
}

void EmployeeScreen::showFields() {
    const Row& r = navigator().C_RS().current();
    number_->setText(r.text(u"GZBH"_qs));
    name_->setText(r.text(u"ZYXM"_qs));
    // A stored row always shows its sex as known, so a false XB flag checks the female option.
    setSex(r.flag(u"XB"_qs), true);
    birth_->setDate(r.date(u"CSRQ"_qs));
    department_->setComBoValue(r.text(u"BMMC"_qs));
    position_->setComBoValue(r.text(u"ZW"_qs));
    salary_->setText(numberBoxText(r, u"JBGZ"_qs));
    bonus_->setText(numberBoxText(r, u"JJ"_qs));
    joined_->setDate(r.date(u"GYRQ"_qs));
    left_->setDate(r.date(u"LKRQ"_qs));
    postal_->setText(r.text(u"YZBM"_qs));
    telephone_->setText(r.text(u"LXDH"_qs));
    mobile_->setText(r.text(u"CHJH"_qs));
    address_->setText(r.text(u"ZZDZ"_qs));
    identityCard_->setText(r.text(u"SFZH"_qs));
    profile_->setPlainText(r.text(u"BZ"_qs));
    photo_->setPath(r.text(u"Photo"_qs));
    showPosition(false);
}

void EmployeeScreen::showBlank() {
    // A new record starts with the number from proposedNumber and every other box empty.
    number_->setText(proposedNumber());
    for (QLineEdit* box : {name_, salary_, bonus_, postal_, telephone_, mobile_, address_, identityCard_})
        box->clear();
    for (DateBox* box : {birth_, joined_, left_}) box->clear();
    department_->setComBoValue(QString());
    position_->setComBoValue(QString());
    profile_->clear();
    // Neither sex is checked until the operator picks one.
    setSex(false, false);
    photo_->setPath(QString());
    showPosition(true);
    BoxRules::FocusFirstOpenBoxWhenAdding(body(), navigator());
}

void EmployeeScreen::setEditable(bool on) {
    // The number box is included, so it is open whenever the others are.
    for (QLineEdit* box :
         {number_, name_, salary_, bonus_, postal_, telephone_, mobile_, address_, identityCard_})
        box->setReadOnly(!on);
    profile_->setReadOnly(!on);
    // Dates and combos have their own switches; the sex options are disabled rather than made
    // read-only.
    for (DateBox* box : {birth_, joined_, left_}) box->C_MASKEdit_BO(on);
    department_->PComBoEdit(on);
    position_->PComBoEdit(on);
    male_->setEnabled(on);
    female_->setEnabled(on);
    if (on) BoxRules::FocusFirstOpenBox(body());
}

bool EmployeeScreen::acceptTyped() {
    using Kind = TypedValue::Kind;
    // The leave rules run before the texts are read for checking, so any change they make is what
    // gets checked.
    BoxRules::ApplyLeaveRules(body());
    return BoxRules::AcceptTypedValues(this, {{birth_, {Kind::Date, tr("出生日期"), birth_->text()}},
                                              {salary_, {Kind::Amount, tr("工资"), salary_->text()}},
                                              {bonus_, {Kind::Amount, tr("奖金"), bonus_->text()}},
                                              {joined_, {Kind::Date, tr("到职日期"), joined_->text()}},
                                              {left_, {Kind::Date, tr("离职日期"), left_->text()}}});
}

// A refused check tells the navigator, and nothing is written.
void EmployeeScreen::saveNew() {
    if (!acceptTyped()) {
        navigator().refuseSave();
        return;
    }
    writeNewRecord(number_->text(), EmployeeFieldsToWrite(entry()));
}

void EmployeeScreen::saveEdit() {
    if (!acceptTyped()) {
        navigator().refuseSave();
        return;
    }
    // Writes into the navigator's current record instead of a new one.
    ApplyFields(navigator().C_RS(), EmployeeFieldsToWrite(entry()));
}

}  // namespace jinlv
