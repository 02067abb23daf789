/*
 * A plain widget that reads the system settings from the session's held parameter rows at
 * construction and shows the book name in a line edit and each option as a checkbox. On OK it
 * collects every control into a fresh SystemSettings and passes it to SaveSystemSettings. Both OK
 * and Cancel end in closeWindow, which closes the enclosing MDI sub-window when there is one and
 * the widget itself otherwise.
 */
#include "settings/ui/SystemSettingsWindow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/SystemSettings.h"
#include "store/Session.h"

namespace jinlv {

namespace {
// Gives the checkbox an object name as well as a caption.
QCheckBox* option(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}
}  // namespace

SystemSettingsWindow::SystemSettingsWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(u"Frmfzxtcssz"_qs);
    setWindowTitle(tr("系统参数设置"));
    bookName_ = new QLineEdit(this);
    bookName_->setObjectName(u"Text1"_qs);
    showPrintOptions_ = option(u"ChkPrtXz"_qs, tr("显示打印状态板"), this);
    allowNegativeStock_ = option(u"CheSysFkc"_qs, tr("允许负库存"), this);
    rememberDealPrice_ = option(u"ChkJLJG"_qs, tr("智能记忆交易价"), this);
    useLastDealPrice_ = option(u"ChkTYJG"_qs, tr("调用客户最后交易价"), this);
    roundDiscountPrice_ = option(u"ChkJgqz"_qs, tr("价格折扣取整数"), this);
    fourDecimals_ = option(u"Check1"_qs, tr("金额小数点取四位"), this);

    // Read from session_.systemRows, the rows already held in memory, not from a new query. A
    // missing row shows its option unchecked or the name empty.
    const SystemSettings s = ReadSystemSettings(session_.systemRows);
    bookName_->setText(s.bookName);
    showPrintOptions_->setChecked(s.showPrintOptions);
    allowNegativeStock_->setChecked(s.allowNegativeStock);
    rememberDealPrice_->setChecked(s.rememberDealPrice);
    useLastDealPrice_->setChecked(s.useLastDealPrice);
    roundDiscountPrice_->setChecked(s.roundDiscountPrice);
    fourDecimals_->setChecked(s.fourDecimals);

    auto* ok = new QPushButton(tr("&O 确定"), this);
    ok->setObjectName(u"Command1"_qs);
    auto* cancel = new QPushButton(tr("&C 取消"), this);
    cancel->setObjectName(u"Command2"_qs);
    auto* form = new QFormLayout;
    form->addRow(tr("套帐名称："), bookName_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The checkboxes stack in this order under the name row.
    for (QCheckBox* box : {showPrintOptions_, allowNegativeStock_, rememberDealPrice_, useLastDealPrice_,
                           roundDiscountPrice_, fourDecimals_})
        layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &SystemSettingsWindow::save);
    connect(cancel, &QPushButton::clicked, this, &SystemSettingsWindow::closeWindow);
}

void SystemSettingsWindow::save() {
    // Built from scratch rather than from the values read at construction, so every field comes
    // from the controls as they stand.
    SystemSettings s;
    s.bookName = bookName_->text();
    s.showPrintOptions = showPrintOptions_->isChecked();
    s.allowNegativeStock = allowNegativeStock_->isChecked();
    s.rememberDealPrice = rememberDealPrice_->isChecked();
    s.useLastDealPrice = useLastDealPrice_->isChecked();
    s.roundDiscountPrice = roundDiscountPrice_->isChecked();
    s.fourDecimals = fourDecimals_->isChecked();
    // If this throws, closeWindow is skipped and the window stays open with the entries.
    SaveSystemSettings(session_, s);
    closeWindow();
}

// Cancel and a completed save both end here.
void SystemSettingsWindow::closeWindow() {
    // When hosted, the sub-window is the widget's parent, so closing it takes the whole frame
    // down; a standalone widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace jinlv
