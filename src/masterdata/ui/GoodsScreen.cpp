/*
 * Builds the goods record screen on top of the master record frame. The constructor lays out the
 * boxes, the two lookup combos and the picture panel. The frame then calls showFields or showBlank
 * to fill them, setEditable to lock or open them, and saveNew or saveEdit to write them. Both save
 * paths first run acceptTyped, and a refusal goes back to the navigator through refuseSave.
 * entry() gathers the boxes into a GoodsEntry, which GoodsFieldsForNew or GoodsFieldsForEdit turn
 * into field values.
 */
#include "masterdata/ui/GoodsScreen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "masterdata/ui/BoxRules.h"
#include "masterdata/ui/LookupCombo.h"
#include "masterdata/ui/PicturePanel.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// The frame setup in MasterRecordSetup order: rights function 产成品, rows from BOMPM ordered by
// PartNumber, numbering kind SP, table BOMPM with PartNumber as the number column that
// writeNewRecord fills, and print kind SP.
MasterRecordSetup goodsSetup() {
    return {MasterRecordKind::Goods,
            u"产成品"_qs,
            u"select * from  BOMPM"_qs,
            u"  ORDER BY BOMPM.PartNumber "_qs,
            u"SP"_qs,
            u"存货目录查询"_qs,
            u"商品管理"_qs,
            u"BOMPM"_qs,
            u"PartNumber"_qs,
            u"SP"_qs};
}

QLineEdit* lineEdit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// A null price column shows as an empty box; any stored number, zero included, is formatted by
// NumberText.
QString priceText(const Row& row, const QString& field) {
    return row.isNull(field) ? QString() : NumberText(row.number(field));
}

}  // namespace

GoodsScreen::GoodsScreen(Session& session, QWidget* parent)
    : MasterRecordScreen(session, goodsSetup(), parent) {
    setObjectName(u"FrmJcxxSp"_qs);
    setWindowTitle(tr("款号管理"));
    QWidget* b = body();
    code_ = lineEdit(b, u"Text1"_qs);
    name_ = lineEdit(b, u"Text7"_qs);
    unit_ = new LookupCombo(b);
    unit_->setObjectName(u"ComBoXz1"_qs);
    // The unit and brand combos each list one column of their own lookup table; the list is filled
    // by IniComBo on focus, not here.
    unit_->ComBoRs = LookupList(session.db(), u"FZJLDW"_qs, u"JLDW"_qs);
    brand_ = new LookupCombo(b);
    brand_->setObjectName(u"ComBoXz4"_qs);
    brand_->ComBoRs = LookupList(session.db(), u"FZSPSB"_qs, u"SPSB"_qs);
    salesPrice_ = lineEdit(b, u"Text11"_qs);
    purchasePrice_ = lineEdit(b, u"Text12"_qs);
    remarks_ = new QPlainTextEdit(b);
    remarks_->setObjectName(u"Text10"_qs);
    remarks_->setMaximumHeight(60);
    keepTemplate_ = new QCheckBox(tr("保留底稿"), b);
    keepTemplate_->setObjectName(u"ChkOld"_qs);
    picture_ = new PicturePanel(true, b);

    auto* fields = new QGridLayout;
    const auto addRow = [&](int row, const QString& label, QWidget* w) {
        fields->addWidget(new QLabel(label, b), row, 0);
        fields->addWidget(w, row, 1);
    };
    addRow(0, tr("款号："), code_);
    addRow(1, tr("款号名称："), name_);
    addRow(2, tr("单位："), unit_);
    addRow(3, tr("品牌："), brand_);
    addRow(4, tr("销售价："), salesPrice_);
    addRow(5, tr("进货价："), purchasePrice_);
    addRow(6, tr("备注："), remarks_);
    fields->addWidget(keepTemplate_, 7, 1);
    auto* layout = new QHBoxLayout(b);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(picture_);

    // The style number only selects all on focus and gets no length cut; the other boxes are cut
    // to their limits when the operator leaves them.
    BoxRules::SelectAllOnFocus(code_);
    BoxRules::CutOnLeave(name_, kGoodsNameLength);
    BoxRules::CutOnLeave(salesPrice_, kGoodsBoxLength);
    BoxRules::CutOnLeave(purchasePrice_, kGoodsBoxLength);
    BoxRules::CutOnLeave(remarks_, kGoodsBoxLength);
    // Each combo reloads its list from the table every time it gains the focus, so the list shows
    // the table as it is at that moment.
    for (LookupCombo* combo : {unit_, brand_})
        connect(combo, &LookupComboBase::ComBoGotFocus, combo, [combo] { combo->IniComBo(); });
}

// The style number is not part of the entry: saveNew passes it separately and saveEdit never
// writes it.
GoodsEntry GoodsScreen::entry() const {
    return {name_->text(),          unit_->ComBoValue(),     brand_->ComBoValue(), salesPrice_->text(),
            purchasePrice_->text(), remarks_->toPlainText(), picture_->path()};
}

// Fills every box from the navigator's current row; the price columns go through priceText so that
// null prices stay blank.
void GoodsScreen::showFields() {
    const Row& r = navigator().C_RS().current();
    code_->setText(r.text(u"PartNumber"_qs));
    name_->setText(r.text(u"PartName"_qs));
    brand_->setComBoValue(r.text(u"SPSB"_qs));
    remarks_->setPlainText(r.text(u"PartSM"_qs));
    salesPrice_->setText(priceText(r, u"JG1"_qs));
    purchasePrice_->setText(priceText(r, u"JG2"_qs));
    picture_->setPath(r.text(u"SPBZ"_qs));
    unit_->setComBoValue(r.text(u"PartUnit"_qs));
    showPosition(false);
}

void GoodsScreen::showBlank() {
    // The style number is typed only for a new style; an edit never rewrites it.
    code_->setReadOnly(navigator().mode() != RecordNavigator::Mode::Adding);
    code_->setText(proposedNumber());
    // With 保留底稿 checked, the boxes keep the previous record's values as the template, and only the
    // number box is replaced with the proposal.
    if (!keepTemplate_->isChecked()) {
        name_->clear();
        remarks_->clear();
        salesPrice_->clear();
        purchasePrice_->clear();
        picture_->setPath(QString());
        unit_->setComBoValue(QString());
        brand_->setComBoValue(QString());
    }
    showPosition(true);
    BoxRules::FocusFirstOpenBoxWhenAdding(body(), navigator());
}

void GoodsScreen::setEditable(bool on) {
    // The style number box is left out here and handled on its own below.
    for (QLineEdit* box : {name_, salesPrice_, purchasePrice_}) box->setReadOnly(!on);
    // Locked for an edit as well; a new style unlocks it when its blank record is shown.
    code_->setReadOnly(true);
    remarks_->setReadOnly(!on);
    picture_->setChangesEnabled(on);
    unit_->PComBoEdit(on);
    brand_->PComBoEdit(on);
    if (on) BoxRules::FocusFirstOpenBox(body());
}

// The leave rules run first, so the prices checked are the values after cutting; both prices must
// pass as amounts or the save is refused.
bool GoodsScreen::acceptTyped() {
    BoxRules::ApplyLeaveRules(body());
    return BoxRules::AcceptTypedValues(
        this, {{salesPrice_, {TypedValue::Kind::Amount, tr("销售价"), salesPrice_->text()}},
               {purchasePrice_, {TypedValue::Kind::Amount, tr("进货价"), purchasePrice_->text()}}});
}

void GoodsScreen::saveNew() {
    if (!acceptTyped()) {
        navigator().refuseSave();
        return;
    }
    // writeNewRecord also refuses the save when the number box is empty.
    writeNewRecord(code_->text(), GoodsFieldsForNew(entry()));
}

void GoodsScreen::saveEdit() {
    RecordNavigator& nav = navigator();
    // An edit is refused when the number box is empty, as well as when a typed price fails its
    // check.
    if (!acceptTyped() || code_->text().isEmpty()) {
        nav.refuseSave();
        return;
    }
    ApplyFields(nav.C_RS(), GoodsFieldsForEdit(entry()));
}

}  // namespace jinlv
