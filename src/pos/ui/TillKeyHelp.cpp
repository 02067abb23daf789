/*
 * Shows the till's key reference as a fixed list. lines() builds the translatable rows, and the
 * dialog fills a 14-point list with them and adds a close button that accepts.
 */
#include "pos/ui/TillKeyHelp.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace jinlv {

// Static, so the rows can be had without building the dialog. Spaces pad each key name so the
// meanings start near the same column. The same separator row follows every fourth row, giving 26
// rows in all.
QStringList TillKeyHelp::lines() {
    // Not passed through tr, so the separator is the same in every language.
    const QString sep = u" -----------------------------------"_qs;
    return {tr(" F1               系统帮助    "),
            tr(" F2               进入此提示窗口"),
            tr(" F3               换班结算"),
            tr(" F4               提单/作废"),
            sep,
            tr(" F5               选择商品"),
            tr(" F6               选择贵宾卡"),
            tr(" F7               商品项删除"),
            tr(" F8               废除当前单据"),
            sep,
            tr(" F9               当前商品折扣输入"),
            tr(" F10              整单折扣"),
            tr(" F11              购货/退货"),
            tr(" F12              付款币种选择"),
            sep,
            tr(" Esc              退出"),
            tr(" ↑↓             上下移动商品"),
            tr(" PageUp           "),
            tr(" PageDown         "),
            sep,
            tr(" 回车             商品条码输入"),
            tr(" +                付款金额输入"),
            tr(" *                商品数量输入"),
            tr(" /                营业员编号输入"),
            sep,
            tr(" -                商品编号输入")};
}

TillKeyHelp::TillKeyHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(u"FrmXs_PosHelp"_qs);
    setWindowTitle(tr("收款机操作提示"));
    auto* layout = new QVBoxLayout(this);
    auto* list = new QListWidget(this);
    list->setObjectName(u"List1"_qs);
    QFont f = list->font();
    f.setPointSize(14);
    list->setFont(f);
    list->addItems(lines());
    layout->addWidget(list);
    auto* close = new QPushButton(tr("&C 关闭"), this);
    close->setObjectName(u"Command1"_qs);
    // Closing only accepts; the dialog returns nothing else to its caller.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
    // Starting size only; the list scrolls when the window is smaller than its rows.
    resize(520, 640);
}

}  // namespace jinlv
