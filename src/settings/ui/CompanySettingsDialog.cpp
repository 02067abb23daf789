/*
 * Shows the company's own details as one line edit per field, filled from the session's company
 * row through CompanyBoxTexts and laid out with names and addresses on full rows and the short
 * fields paired. The confirm button is enabled only when the operator holds the edit right on
 * "公司设置". Clicking it gathers the boxes' texts in index order and hands them to SaveCompanyBoxes,
 * so the save receives the fields in the same order CompanyBoxTexts gave them.
 */
#include "settings/ui/CompanySettingsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "security/Rights.h"
#include "settings/CompanySettings.h"
#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"
#include "store/Session.h"

namespace jinlv {

CompanySettingsDialog::CompanySettingsDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(u"Frmfzgsxx"_qs);
    setWindowTitle(tr("本公司信息"));
    const QString labels[kCompanyBoxCount] = {
        tr("公司名称 ："), tr("（英文名称）"), tr("公司地址 ："), tr("（英文地址）"),   tr("公司电话 ："),
        tr("    传真 ："), tr("联系人："),     tr("邮政编码："),  tr("E_mail地址 ： "), tr("网址："),
        tr("法人代表 ："), tr("总经理："),     tr("手机："),      tr("银行帐号 ："),    tr("纳税人号 ："),
    };
    auto* grid = new QGridLayout;
    // texts.value(i) yields an empty string for any index past the list's end, so a short company
    // row leaves the trailing boxes blank instead of failing.
    const QStringList texts = CompanyBoxTexts(session_.companyRow);
    for (int i = 0; i < kCompanyBoxCount; ++i) {
        auto* box = new QLineEdit(texts.value(i), this);
        box->setObjectName(u"Text1(%1)"_qs.arg(i));
        boxes_ << box;
        // Names and addresses take a whole row; the short fields go two to a row.
        const bool wide = i <= 3;
        // Boxes 0 to 3 take rows 0 to 3 and span three grid columns. From box 4 on, two share a
        // row: box 4 goes to row 4, column 0; box 5 to row 4, column 2; box 6 to row 5, column 0.
        // Each label sits at its column and its box at column + 1.
        const int row = wide ? i : 4 + (i - 4) / 2;
        const int column = wide ? 0 : ((i - 4) % 2) * 2;
        grid->addWidget(new QLabel(labels[i], this), row, column);
        grid->addWidget(box, row, column + 1, 1, wide ? 3 : 1);
    }

    confirm_ = new QPushButton(tr("&O 确认"), this);
    confirm_->setObjectName(u"Command1"_qs);
    auto* cancel = new QPushButton(tr("&C 取消"), this);
    cancel->setObjectName(u"Command2"_qs);
    // The right is checked once, at construction, and is not re-read while the dialog stays open.
    confirm_->setEnabled(Rights(session_.db(), session_.context.OperatorName, u"公司设置"_qs).SecEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(confirm_, &QPushButton::clicked, this, &CompanySettingsDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CompanySettingsDialog::save() {
    QStringList texts;
    // boxes_ holds the edits in index order, so texts matches the order the boxes were filled
    // from.
    for (QLineEdit* box : boxes_) texts << box->text();
    try {
        SaveCompanyBoxes(session_, texts);
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Information,
                    tr("输入的字段可能过长，请重新输入") + QChar(21) + e.fullText());
        return;
    }
    // Reached only when the save did not throw.
    accept();
}

}  // namespace jinlv
