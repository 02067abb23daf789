/*
 * Implements the receipt and payment screens over one row of FzCw_Pzk, keyed by SYH. The
 * constructor builds the partner picker, the text boxes and labels in a grid, then opens the
 * unapproved list. showFields and showBlank fill the controls from the current row or for a new
 * document, setEditable locks or unlocks them, and the two saves read them through input(), check
 * them, then write the fields to the current row.
 */
#include "documents/ui/MoneyDocumentScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "docframe/AccountPeriods.h"
#include "docframe/ui/DateField.h"
#include "documents/ui/DocumentScreenSupport.h"
#include "masterdata/ui/CodePicker.h"
#include "masterdata/ui/EmployeePicker.h"
#include "store/CommonRoutines.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// Both money screens share the table FzCw_Pzk and the key SYH; the other values come from the
// setup.
RecordScreenSetup frameSetup(const MoneyDocumentSetup& s) {
    return {s.rightsFunction, s.selectFrom,   s.order,   s.numberingKind, s.queryTitle,
            s.title,          u"FzCw_Pzk"_qs, u"SYH"_qs, s.printKind,     false};
}

QLineEdit* box(QWidget* parent, const QString& objectName) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    return e;
}

}  // namespace

MoneyDocumentScreen::MoneyDocumentScreen(Session& session, const MoneyDocumentSetup& setup, QWidget* parent)
    : DocumentScreen(session, frameSetup(setup),
                     {setup.kind, setup.rightsFunction, setup.unapprovedWhere, setup.approvedWhere}, false,
                     parent),
      setup_(setup) {
    setObjectName(setup.objectName);
    setWindowTitle(setup.title);
    // The kind picks the customer or the supplier picker and the name column the pick callback
    // reads.
    const bool receipt = setup.kind == DocumentKind::CustomerReceipt;
    Database& db = session.db();

    QWidget* b = body();
    // This callback runs only after a pick, by which time partnerName_ below exists.
    addPartnerPicker(receipt, [this, receipt] {
        partnerName_->setText(partner()->Rs_Frm().text(receipt ? u"KHMC"_qs : u"CSMC"_qs));
    });
    partnerName_ = new QLabel(b);
    partnerName_->setObjectName(u"Lkhmc"_qs);
    partnerName_->setFrameShape(QFrame::Box);
    summary_ = box(b, u"Text4"_qs);
    reference_ = box(b, u"Text7"_qs);
    amount_ = box(b, u"Tjsje"_qs);
    business_ = box(b, u"Text2"_qs);
    date_ = new DateField(session.clock, b);
    date_->setObjectName(u"UC_date1"_qs);
    employee_ = new EmployeePicker(db, b);
    employee_->setObjectName(u"UC_ZY1"_qs);
    enteredBy_ = new QLabel(b);
    enteredBy_->setObjectName(u"Kpryname"_qs);
    approvedBy_ = new QLabel(b);
    approvedBy_->setObjectName(u"Shryname"_qs);

    auto* grid = new QGridLayout;
    int row = 0;
    // One grid row: caption in column 0, label in column 1, the control from column 2 across
    // `span` columns; the last row is laid out by hand with four cells.
    auto line = [&](const QString& caption, const QString& label, QWidget* w, int span = 3) {
        grid->addWidget(new QLabel(caption, b), row, 0);
        grid->addWidget(new QLabel(label, b), row, 1);
        grid->addWidget(w, row, 2, 1, span);
        ++row;
    };
    line(setup.partnerCaption, setup.partnerLabel, partner());
    line(QString(), setup.nameLabel, partnerName_);
    line(setup.summaryCaption, tr("摘    要"), summary_);
    line(QString(), setup.referenceLabel, reference_);
    line(setup.amountCaption, tr("金    额"), amount_);
    line(tr("单号:"), QString(), business_);
    line(tr("日期:"), QString(), date_);
    line(tr("经办人:"), QString(), employee_);
    grid->addWidget(new QLabel(tr("开票人员："), b), row, 0);
    grid->addWidget(enteredBy_, row, 1);
    grid->addWidget(new QLabel(tr("审核人员："), b), row, 2);
    grid->addWidget(approvedBy_, row, 3);
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(0, 0, 0, 0);
    addToolBarRow(layout);
    layout->addLayout(grid);

    // The toolbar constructor already shows the unapproved list, so only the navigator's filter
    // and editability are set here.
    navigator().setStr_Where(setup.unapprovedWhere);
    navigator().C_NOEDIT(false);
    // Deleting a document also deletes its FzCw_Pzkmx lines by SYH; the position then drops by one
    // in both numbers, e.g. 3 of 5 becomes 2 of 4.
    bar()->events().DeleGridRc = [this] {
        navigator().deleteLinesOf(u"FzCw_Pzkmx"_qs, u"SYH"_qs);
        const int cur = navigator().UCPageCur(), sum = navigator().UCPageSum();
        ShowPosition(positionLabel(), cur - 1, sum - 1);
    };
}

// The partner code is always read from KHBH, even on the payment screen; the name comes from the
// setup's field and the amount is shown with 2 decimals.
void MoneyDocumentScreen::showFields() {
    const Row& r = navigator().C_RS().current();
    showNumber(r.text(u"SYH"_qs));
    reference_->setText(r.text(u"JSPH"_qs));
    summary_->setText(r.text(u"PZZY"_qs));
    business_->setText(r.text(u"YWDH"_qs));
    date_->setC_MASK_DATE(DateToYmd(r.date(u"RQ"_qs)));
    setPartnerCode(r.text(u"KHBH"_qs));
    partnerName_->setText(r.text(setup_.partnerNameField));
    employee_->setUCBH(r.text(u"GZBH"_qs));
    employee_->setUCMC(r.text(u"JBRY"_qs));
    amount_->setText(r.money(setup_.amountField).toPlainText(2));
    enteredBy_->setText(r.text(u"SRY"_qs));
    showPosition(false);
}

// The number shown is nextNumber(), and the date defaults to today.
void MoneyDocumentScreen::showBlank() {
    showNumber(navigator().nextNumber());
    for (QLineEdit* e : {summary_, reference_, amount_, business_}) e->clear();
    partnerName_->clear();
    date_->setC_MASK_DATE(DateToYmd(session().clock.today()));
    employee_->setUCBH(QString());
    employee_->setUCMC(QString());
    setPartnerCode(QString());
    showPosition(true);
}

// Entering edit mode shows the current operator as entering operator and clears the approver;
// leaving it changes neither label.
void MoneyDocumentScreen::setEditable(bool on) {
    for (QLineEdit* e : {summary_, reference_, amount_, business_}) e->setReadOnly(!on);
    date_->setC_MASKEdit_BO(on);
    employee_->setUClook(!on);
    setPartnerLocked(!on);
    if (on) {
        enteredBy_->setText(session().context.OperatorName);
        approvedBy_->clear();
    }
}

// The stored number is set only for an edit; a new document has none yet.
MoneyDocumentInput MoneyDocumentScreen::input(bool adding) const {
    MoneyDocumentInput in;
    in.partnerCode = partnerCode();
    in.summary = summary_->text();
    in.reference = reference_->text();
    in.businessNumber = business_->text();
    in.amountText = amount_->text();
    in.date = ParseMaskDate(date_->C_MASK_DATE(), session().clock.today());
    in.employeeCode = employee_->UCBH();
    in.employeeName = employee_->UCMC();
    in.enteringOperator = enteredBy_->text();
    in.adding = adding;
    if (!adding) in.storedNumber = currentNumber();
    return in;
}

// A refused check returns with the navigator told to refuse, so nothing is written and no number
// is taken.
void MoneyDocumentScreen::saveNew() {
    const MoneyDocumentInput in = input(true);
    if (!RefuseUnless(navigator(), CheckMoneyDocument(in))) return;
    ApplyFields(navigator().C_RS(), MoneyDocumentFields(setup_, in));
    // The counter's number becomes SYH inside the store step's transaction.
    navigator().takeNumberOnSave();
}

// Unlike saveNew no number is taken; the document keeps its stored SYH.
void MoneyDocumentScreen::saveEdit() {
    const MoneyDocumentInput in = input(false);
    if (!RefuseUnless(navigator(), CheckMoneyDocument(in))) return;
    ApplyFields(navigator().C_RS(), MoneyDocumentFields(setup_, in));
}

}  // namespace jinlv
