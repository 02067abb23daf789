/*
 * Lets the operator choose an employee by typing a code into a line edit or by opening the
 * employee list with an ellipsis button beside it. The chosen code, name and department are kept
 * in fields apart from the box. The box shows the code while it has the focus and the name
 * otherwise. Leaving an unlocked box looks up what was typed. Both ways of choosing emit Show. The
 * picker starts locked, so typing and pick() are refused until setUClook(false).
 */
#include "masterdata/ui/EmployeePicker.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include "docframe/ui/EllipsisButton.h"
#include "masterdata/PartnerLookup.h"
#include "masterdata/ui/EmployeeList.h"
#include "store/Database.h"
#include "store/Notice.h"

namespace jinlv {

EmployeePicker::EmployeePicker(Database& db, QWidget* parent) : QWidget(parent), db_(db) {
    setObjectName(u"UC_ZY1"_qs);
    box_ = new QLineEdit(this);
    box_->setObjectName(u"Text1"_qs);
    // Box focus changes drive the code/name display and the lookup in eventFilter.
    box_->installEventFilter(this);
    button_ = new EllipsisButton(this);
    button_->setToolTip(tr("单击选择职员"));
    button_->setFixedWidth(20);
    // Only the button's focus-out is used: it puts the name back in the box.
    button_->installEventFilter(this);
    connect(button_, &EllipsisButton::clicked, this, &EmployeePicker::pick);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(box_);
    layout->addWidget(button_);
    // Focusing the picker focuses the box, whose FocusIn then shows the code.
    setFocusProxy(box_);
    setUClook(true);
}

void EmployeePicker::setUCMC(const QString& name) {
    name_ = name;
    box_->setText(name);
}

void EmployeePicker::setUClook(bool locked) {
    locked_ = locked;
    box_->setReadOnly(locked);
}

bool EmployeePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::FocusIn) {
        box_->setText(code_);
    } else if (watched == box_ && event->type() == QEvent::FocusOut) {
        // Every leaving of a box that can be typed into looks its code up, changed or not.
        if (!locked_)
            lookUpTypedCode();
        else
            box_->setText(name_);
    } else if (watched == button_ && event->type() == QEvent::FocusOut) {
        box_->setText(name_);
    }
    // No event is consumed; the box and button still get every event.
    return QWidget::eventFilter(watched, event);
}

void EmployeePicker::lookUpTypedCode() {
    box_->setModified(false);
    const QString typed = box_->text();
    // An emptied box keeps the stored code, name and department and shows the name again.
    if (typed.isEmpty()) {
        box_->setText(name_);
        return;
    }
    std::optional<Row> row;
    try {
        row = FindEmployee(db_, typed);
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning, e.fullText());
        return;
    }
    // An unknown code clears the box and all three fields, so the picker holds no employee.
    if (!row) {
        box_->clear();
        code_.clear();
        name_.clear();
        department_.clear();
        return;
    }
    code_ = row->text(u"GZBH"_qs);
    department_ = row->text(u"BMMC"_qs);
    // Set last, because setUCMC also writes the name into the box.
    setUCMC(row->text(u"ZYXM"_qs));
    Q_EMIT Show();
}

void EmployeePicker::pick() {
    if (locked_) return;
    EmployeeList list(db_, this);
    list.exec();
    const auto row = list.chosenRow();
    if (!row) return;
    // The list's row holds code, name and department in that order.
    code_ = row->at(0);
    name_ = row->at(1);
    department_ = row->at(2);
    box_->setText(code_);
    Q_EMIT Show();
}

}  // namespace jinlv
