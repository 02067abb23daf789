#include "masterdata/ui/MasterRecordScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/ui/RecordPositionLabel.h"
#include "output/ui/TemplatePrinting.h"
#include "security/Rights.h"
#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"
#include "store/Session.h"

namespace jinlv {

MasterRecordScreen::MasterRecordScreen(Session& session, MasterRecordSetup setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(std::move(setup)) {
    banner_ = new QLabel(this);
    banner_->setObjectName(u"UCGraphview1"_qs);
    QFont bannerFont = banner_->font();
    bannerFont.setPointSize(16);
    bannerFont.setBold(true);
    banner_->setFont(bannerFont);
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setMinimumHeight(40);
    body_ = new QWidget(this);
    body_->setObjectName(u"Body"_qs);
    position_ = new RecordPositionLabel(this);
    position_->setObjectName(u"UcShowPage1"_qs);
    bar_ = new RecordNavigatorBar(session.db(), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner_);
    layout->addWidget(body_, 1);
    layout->addWidget(position_, 0, Qt::AlignRight);
    layout->addWidget(bar_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    RecordNavigator& nav = bar_->navigator();
    nav.Str_SelectFrom = setup_.selectFrom;
    nav.setStr_Where(WhereClause());
    nav.Str_Order = setup_.order;
    nav.UC_BHMC = setup_.numberingKind;
    nav.Str_Cxmc = setup_.queryTitle;
    nav.setTable(setup_.table, setup_.numberColumn);

    // The handlers are virtual and run only after the screen is built.
    NavigatorEvents& e = bar_->events();
    e.ShowFields = [this] { showFields(); };
    e.SHOWBANK = [this] { showBlank(); };
    e.FsEdit = [this] { setEditable(true); };
    e.FsCx = [this] { setEditable(false); };
    e.SaveFields = [this] { saveNew(); };
    e.UpdateEdit = [this] { saveEdit(); };
    e.Printfrm = [this] { printCurrent(); };

    // Before a delete the operator sees how many documents and ledger rows still name the record.
    nav.confirmDelete = [this] { return confirmDelete(); };
}

void MasterRecordScreen::loadScreen() {
    const Rights rights(session_.db(), session_.context.OperatorName, setup_.rightsFunction);
    navigator().setRights(rights);
    bar_->C_IniConFrm();
    banner_->setText(setup_.banner);
}

QString MasterRecordScreen::proposedNumber() const {
    return numbers_.propose(navigator().C_CurBH());
}

QString MasterRecordScreen::writeNewRecord(const QString& typedNumber, const FieldValues& fields) {
    RecordNavigator& nav = navigator();
    // A record without a number could never be edited or picked again.
    if (typedNumber.isEmpty()) {
        nav.C_EnvCancle(false);
        return {};
    }
    RecordSet& rs = nav.C_RS();
    ApplyFields(rs, fields);
    const QString number = numbers_.numberToStore(typedNumber, nav.C_CurBH(), [&nav] { return nav.C_BH(); });
    rs.setField(setup_.numberColumn, number);
    return number;
}

void MasterRecordScreen::showPosition(bool adding) {
    const int step = adding ? 1 : 0;
    position_->setUPageCur(navigator().UCPageCur() + step);
    position_->setUPageSum(navigator().UCPageSum() + step);
}

QString MasterRecordScreen::currentNumber() const {
    return navigator().C_RS().current().text(setup_.numberColumn);
}

void MasterRecordScreen::printCurrent() {
    PrintThroughTemplate(this, session_, setup_.printKind, currentNumber());
}

bool MasterRecordScreen::confirmDelete() {
    QString question;
    try {
        question = UsageOf(session_.db(), setup_.kind, currentNumber()).deleteQuestion();
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
        return false;
    }
    return AskYesNo(this, question);
}

}  // namespace jinlv
