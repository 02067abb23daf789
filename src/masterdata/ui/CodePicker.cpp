/*
 * A line edit with an ellipsis button for choosing a customer, supplier or goods code. Per-kind
 * query settings come from queryOf. Choosing from the query list, or leaving the box with a
 * customer or supplier code that is found, stores a record row in chosen_ and emits chosen.
 * Subclasses lock the picker through pickLocked_. Database errors become warning notices that
 * leave the earlier choice in place.
 */
#include "masterdata/ui/CodePicker.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include "docframe/ui/EllipsisButton.h"
#include "docframe/ui/RecordQueryList.h"
#include "masterdata/PartnerLookup.h"
#include "store/Database.h"
#include "store/Notice.h"

namespace jinlv {

namespace {

struct PickerQuery {
    const char16_t* cxmc;
    const char16_t* order;
    const char16_t* tooltip;
    const char16_t* codeField;
    MasterRecordKind record;
};

// The default branch maps any kind other than Customer and Supplier to Goods.
PickerQuery queryOf(CodePicker::Kind kind) {
    switch (kind) {
        case CodePicker::Kind::Customer:
            return {u"客户信息查询", u"  ORDER BY JCXXKH.KHBH ", u"单击选择客户", u"KHBH",
                    MasterRecordKind::Customer};
        case CodePicker::Kind::Supplier:
            return {u"厂商信息查询", u"  ORDER BY JCXXCS.CSBH ", u"单击选择厂商", u"CSBH",
                    MasterRecordKind::Supplier};
        case CodePicker::Kind::Goods:
        default:
            return {u"存货目录查询", u"   ORDER BY BOMPM.PartNumber ", u"单击选择货品", u"PartNumber",
                    MasterRecordKind::Goods};
    }
}

}  // namespace

CodePicker::CodePicker(Database& db, Kind kind, QWidget* parent) : QWidget(parent), db_(db), kind_(kind) {
    box_ = new QLineEdit(this);
    box_->setObjectName(u"Text1"_qs);
    // The picker filters its own box's events to catch its loss of focus.
    box_->installEventFilter(this);
    button_ = new EllipsisButton(this);
    button_->setToolTip(QString::fromUtf16(queryOf(kind).tooltip));
    button_->setFixedWidth(20);
    connect(button_, &EllipsisButton::clicked, this, &CodePicker::pick);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(box_);
    layout->addWidget(button_);
    // Focusing the picker, by tab order or FocusFirstOpenBox, puts the cursor in the box.
    setFocusProxy(box_);
}

QString CodePicker::code() const {
    return box_->text();
}

void CodePicker::setCode(const QString& code) {
    box_->setText(code);
}

bool CodePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::FocusOut) lookUpTypedCode();
    // The event is not consumed, so the box still handles its focus change.
    return QWidget::eventFilter(watched, event);
}

void CodePicker::lookUpTypedCode() {
    // Every leaving of a box with text in it looks the code up, changed or not.
    if (kind_ == Kind::Goods || box_->isReadOnly() || box_->text().isEmpty()) return;
    std::optional<Row> row;
    try {
        // Only Customer and Supplier reach this line, so the other branch is always the supplier
        // lookup.
        row = kind_ == Kind::Customer ? FindCustomer(db_, box_->text()) : FindSupplier(db_, box_->text());
    } catch (const DbError& e) {
        // On a database error the box keeps its text, chosen_ keeps the earlier row, and no signal
        // is raised.
        notify(NoticeIcon::Warning, e.fullText());
        return;
    }
    if (!row) {
        // Nothing of the record chosen before stays behind an emptied box.
        chosen_ = Row();
        box_->clear();
        return;
    }
    chosen_ = *row;
    // Raised on every leave with a found code, even when the code has not changed.
    Q_EMIT chosen();
}

std::optional<Row> CodePicker::readRecord(const QString& code) const {
    return RecordByCode(db_, queryOf(kind_).record, code);
}

void CodePicker::pick() {
    if (pickLocked_) return;
    const PickerQuery q = queryOf(kind_);
    RecordQueryList list(db_, this);
    list.CXMC = QString::fromUtf16(q.cxmc);
    list.F_Order = QString::fromUtf16(q.order);
    list.mode = RecordQueryList::Mode::ChooseOne;
    list.load();
    list.exec();
    // A cancelled list, or an empty one, changes nothing.
    if (list.chosenRecords().isEmpty() || list.RS_SC().isEmpty()) return;
    // chosenRecords holds 1-based positions: n = 1 reads RS_SC().at(0). Out-of-range positions are
    // ignored.
    const int n = list.chosenRecords().first();
    if (n < 1 || n > list.RS_SC().size()) return;
    const QString code = list.RS_SC().at(n - 1).text(QString::fromUtf16(q.codeField));
    try {
        // The whole record, so that the host can read any of its fields.
        chosen_ = readRecord(code).value_or(list.RS_SC().at(n - 1));
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning, e.fullText());
        return;
    }
    // chosen is raised before the code is put in the box, so its handlers already see the new
    // Rs_Frm while the box still shows the old text.
    Q_EMIT chosen();
    setCode(code);
}

}  // namespace jinlv
