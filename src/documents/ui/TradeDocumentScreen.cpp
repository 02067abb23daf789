/*
 * Builds the goods-document window on top of DocumentScreen. The constructor lays out the header
 * boxes, the size-matrix grid, an operator row and an eight-panel status bar, then hooks the
 * navigator's line events to the grid. The base class drives the screen through the overrides:
 * showFields fills header and grid from the navigator's current row, showBlank prepares a new
 * document, and setEditable locks or unlocks every box. saveNew and saveEdit call writeHeader,
 * which checks the typed header and copies it into the navigator's record set. Grid totals reach
 * the status panels through the JSHJ signal, and reach the header's amount fields on save.
 */
#include "documents/ui/TradeDocumentScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "docframe/AccountPeriods.h"
#include "docframe/SizeMatrixOptions.h"
#include "docframe/StoredLine.h"
#include "docframe/ui/DateField.h"
#include "docframe/ui/SizeMatrixGrid.h"
#include "documents/ui/DocumentScreenSupport.h"
#include "masterdata/ui/BoxRules.h"
#include "masterdata/ui/CodePicker.h"
#include "masterdata/ui/EmployeePicker.h"
#include "masterdata/ui/GoodsCatalogueDialog.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// Maps the document setup onto the record frame's setup; the setup's code fills two places, and
// the trailing flag is passed as false.
RecordScreenSetup frameSetup(const TradeDocumentSetup& s) {
    return {s.rightsFunction, s.selectFrom,  s.order,       s.code, s.queryTitle,
            s.bannerAtLoad,   s.headerTable, s.numberField, s.code, false};
}

// A setup counts as a purchase document exactly when its partner is keyed by CSBH; any other
// partner field is handled as the sale side.
bool isPurchase(const TradeDocumentSetup& s) {
    return s.partnerField == u"CSBH"_qs;
}

}  // namespace

// Widgets are created before the layout places them, and the navigator hooks come last because
// their lambdas use grid_ and setup_.
TradeDocumentScreen::TradeDocumentScreen(Session& session, const TradeDocumentSetup& setup, QWidget* parent)
    : DocumentScreen(session, frameSetup(setup),
                     {setup.kind, setup.rightsFunction, setup.unapprovedWhere, setup.approvedWhere}, true,
                     parent),
      setup_(setup),
      bannerTitle_(setup.bannerAtLoad) {
    setObjectName(setup.objectName);
    setWindowTitle(setup.windowTitle);
    setProperty("openMaximized", true);
    Database& db = session.db();
    QWidget* b = body();

    reference_ = new QLineEdit(b);
    reference_->setObjectName(u"Text7"_qs);
    // Text beyond kReferenceLength is cut when the box is left; writeHeader applies the same cut
    // again before saving.
    BoxRules::CutOnLeave(reference_, kReferenceLength);
    // The flag is true for every non-purchase setup; choosing a partner calls partnerChosen, which
    // passes the partner code to the grid's matrix and fills the name box.
    addPartnerPicker(!isPurchase(setup), [this] { partnerChosen(); });
    partnerName_ = new QLineEdit(b);
    partnerName_->setObjectName(u"Text9"_qs);
    // Read-only: the name comes only from the chosen partner record or from the stored header.
    partnerName_->setReadOnly(true);
    date_ = new DateField(session.clock, b);
    date_->setObjectName(u"UC_date1"_qs);
    handler_ = new EmployeePicker(db, b);
    handler_->setObjectName(u"UC_ZY1"_qs);
    remark_ = new QPlainTextEdit(b);
    remark_->setObjectName(u"Text21"_qs);
    remark_->setMaximumHeight(48);
    grid_ = new SizeMatrixGrid(b);
    grid_->setObjectName(u"UC_FlexGrid_Xsd1"_qs);
    // The grid's columns depend on the setup's code and the session's size options; showList
    // repeats this call so that changed options take effect.
    grid_->setUp(db, setup.code, SizeMatrixOptions::from(session.context), session.sizeGroups);
    // The catalogue dialog lives only for the call, and each chosen row becomes a goods code and
    // location pair for the grid. db is captured by reference, so the session's database must
    // outlive the grid.
    grid_->setGoodsPicker([&db](QWidget* parent) {
        GoodsCatalogueDialog dialog(db, parent);
        QVector<PickedGoods> picked;
        for (const PickRow& r : dialog.choose()) picked.push_back({r.code, r.location});
        return picked;
    });
    // Whenever the grid recomputes its totals, showTotals copies them into the status panels.
    connect(grid_, &SizeMatrixGrid::JSHJ, this, &TradeDocumentScreen::showTotals);
    enteredBy_ = new QLabel(b);
    enteredBy_->setObjectName(u"Kpryname"_qs);
    approvedBy_ = new QLabel(b);
    approvedBy_->setObjectName(u"Shryname"_qs);
    status_ = new QStatusBar(b);
    status_->setObjectName(u"StatusBar1"_qs);
    status_->setSizeGripEnabled(false);
    const QString captions[4] = {tr("货款合计"), tr("税款合计"), tr("价税合计"), tr("数量合计")};
    // Eight panels in caption and value pairs. Even indexes hold the four captions (i / 2 picks 0
    // to 3), and odd indexes start empty and receive the figures in showTotals; for example, panel
    // 2 shows the tax caption and panel 3 its value.
    for (int i = 0; i < 8; ++i) {
        panels_[i] = new QLabel(i % 2 == 0 ? captions[i / 2] : QString(), status_);
        panels_[i]->setObjectName(u"Panel%1"_qs.arg(i + 1));
        status_->addWidget(panels_[i], 1);
    }

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(setup.referenceLabel, b), 0, 0);
    header->addWidget(reference_, 0, 1);
    header->addWidget(new QLabel(setup.partnerLabel, b), 0, 2);
    header->addWidget(partner(), 0, 3);
    header->addWidget(new QLabel(setup.partnerNameLabel, b), 0, 4);
    header->addWidget(partnerName_, 0, 5);
    header->addWidget(new QLabel(tr("开票日期"), b), 1, 0);
    header->addWidget(date_, 1, 1);
    header->addWidget(new QLabel(setup.handlerLabel, b), 1, 2);
    header->addWidget(handler_, 1, 3);
    header->addWidget(new QLabel(setup.remarkLabel, b), 1, 4);
    header->addWidget(remark_, 1, 5);
    auto* people = new QHBoxLayout;
    people->addWidget(new QLabel(tr("开票人员："), b));
    people->addWidget(enteredBy_);
    people->addWidget(new QLabel(tr("审核人员："), b));
    people->addWidget(approvedBy_);
    people->addStretch(1);
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(0, 0, 0, 0);
    addToolBarRow(layout);
    layout->addLayout(header);
    layout->addWidget(grid_, 1);
    layout->addLayout(people);
    layout->addWidget(status_);

    // A new screen opens on the unapproved list's filter.
    navigator().setStr_Where(setup.unapprovedAtLoad);
    navigator().C_NOEDIT(false);
    NavigatorEvents& e = bar()->events();
    // The grid's lines go to the navigator as values; its store step writes them with the header.
    e.SaveMX = [this] { navigator().storeLines(grid_->linesToStore()); };
    // Edits use the same path as new documents, so both store the grid's current lines.
    e.UpdateMx = [this] { navigator().storeLines(grid_->linesToStore()); };
    // Deleting a document removes its lines from the line table named for the setup's code, keyed
    // by that table's number field. Sale-side screens then refresh the position label with a
    // zero-based page and count (UCPageCur and UCPageSum minus one).
    e.DeleGridRc = [this] {
        const LineTable lines = LineTableOf(setup_.code);
        navigator().deleteLinesOf(lines.table, lines.numberField);
        if (!isPurchase(setup_))
            ShowPosition(positionLabel(), navigator().UCPageCur() - 1, navigator().UCPageSum() - 1);
    };
}

// Both keys fall through to the base class after the grid's dialog, so the base still sees every
// command.
void TradeDocumentScreen::command(const QString& key) {
    if (key == u"LM"_qs) grid_->showColumnSettings();
    if (key == u"CS"_qs) grid_->showParameters();
    DocumentScreen::command(key);
}

// Once a list is shown, the banner title switches to bannerAfterSwitch when the setup has one, and
// it keeps that title afterwards. The grid is set up again before the base loads the list, so its
// columns follow the current options.
void TradeDocumentScreen::showList(bool approved) {
    if (!setup_.bannerAfterSwitch.isEmpty()) bannerTitle_ = setup_.bannerAfterSwitch;
    grid_->setUp(session().db(), setup_.code, SizeMatrixOptions::from(session().context),
                 session().sizeGroups);
    DocumentScreen::showList(approved);
    ShowBannerTitle(this, bannerTitle_);
}

// Code and name come from the picker's current partner row; the name is trimmed before it is
// shown.
void TradeDocumentScreen::partnerChosen() {
    grid_->matrix().setPartner(session().db(), partner()->Rs_Frm().text(setup_.partnerField));
    partnerName_->setText(partner()->Rs_Frm().text(setup_.partnerNameField).trimmed());
}

// Money figures use the session's amount decimals, while the quantity always shows four decimals,
// so 12 appears as 12.0000.
void TradeDocumentScreen::showTotals() {
    const SizeMatrix& m = grid_->matrix();
    const int decimals = session().context.AmountDecimals;
    panels_[1]->setText(FormatMoney(QVariant::fromValue(m.C_JsJe()), decimals));
    panels_[3]->setText(FormatMoney(QVariant::fromValue(m.C_JsSe()), decimals));
    panels_[5]->setText(FormatMoney(QVariant::fromValue(m.C_JsJs()), decimals));
    panels_[7]->setText(QString::number(m.C_JsSL(), 'f', 4));
}

// The number is shown first and the grid is loaded last from the same number, so the lines match
// the header; the stored KPRQ date is converted to the mask's text form.
void TradeDocumentScreen::showFields() {
    const Row& r = navigator().C_RS().current();
    const QString number = r.text(setup_.numberField);
    showNumber(number);
    date_->setC_MASK_DATE(DateToYmd(r.date(u"KPRQ"_qs)));
    reference_->setText(r.text(u"FPHM"_qs));
    remark_->setPlainText(r.text(u"BZ"_qs));
    partnerName_->setText(r.text(setup_.partnerNameField));
    handler_->setUCBH(r.text(u"GZBH"_qs));
    handler_->setUCMC(r.text(setup_.handlerField));
    setPartnerCode(r.text(setup_.partnerField));
    enteredBy_->setText(r.text(u"CZRY"_qs));
    approvedBy_->setText(r.text(u"SHRY"_qs));
    showPosition(false);
    grid_->load(session().db(), number);
}

// A new document takes today's date, the navigator's next number and the current operator as the
// entering person. The number is only proposed here and is taken from the counter in saveNew.
void TradeDocumentScreen::showBlank() {
    date_->setC_MASK_DATE(DateToYmd(session().clock.today()));
    handler_->setUCBH(QString());
    handler_->setUCMC(QString());
    setPartnerCode(QString());
    showNumber(navigator().nextNumber());
    reference_->clear();
    remark_->clear();
    partnerName_->clear();
    enteredBy_->setText(session().context.OperatorName);
    approvedBy_->clear();
    grid_->blank();
    showPosition(true);
}

// The pickers take a lock flag, so they receive the inverse of on. Unless the setup keeps the
// entering operator, entering edit mode shows the current operator and clears the approver, and
// writeHeader then stores that name.
void TradeDocumentScreen::setEditable(bool on) {
    date_->setC_MASKEdit_BO(on);
    handler_->setUClook(!on);
    setPartnerLocked(!on);
    reference_->setReadOnly(!on);
    remark_->setReadOnly(!on);
    grid_->setGridEdit(on);
    if (on && !setup_.keepsEnteringOperatorOnEdit) {
        enteredBy_->setText(session().context.OperatorName);
        approvedBy_->clear();
    }
}

// Totals are recomputed first so that the header's amount, tax, total and allowance match the
// lines being saved. An empty date box gives a null QDate for CheckTradeHeader to judge; a refused
// check leaves the record set untouched and returns false.
bool TradeDocumentScreen::writeHeader() {
    grid_->matrix().recomputeTotals();
    reference_->setText(reference_->text().left(kReferenceLength));
    TradeHeaderInput in;
    in.partnerCode = partnerCode();
    in.date = date_->C_MASK_DATE().isEmpty() ? QDate()
                                             : ParseMaskDate(date_->C_MASK_DATE(), session().clock.today());
    in.handlerCode = handler_->UCBH();
    in.handlerName = handler_->UCMC();
    in.reference = reference_->text();
    in.remark = remark_->toPlainText();
    in.enteringOperator = enteredBy_->text();
    const SizeMatrix& m = grid_->matrix();
    in.amount = m.C_JsJe();
    in.tax = m.C_JsSe();
    in.total = m.C_JsJs();
    in.allowance = m.C_JsZr();
    if (!RefuseUnless(navigator(), CheckTradeHeader(setup_, in))) return false;
    ApplyFields(navigator().C_RS(), TradeHeaderFields(setup_, in));
    return true;
}

// The header is written before the number is taken, so a refused header takes no number from the
// counter.
void TradeDocumentScreen::saveNew() {
    if (!writeHeader()) return;
    // The counter's number becomes the document's inside the store step's transaction.
    navigator().takeNumberOnSave();
}

void TradeDocumentScreen::saveEdit() {
    writeHeader();
}

}  // namespace jinlv
