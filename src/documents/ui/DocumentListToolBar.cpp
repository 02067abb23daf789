/*
 * Builds the list toolbar of the document screens and reports each click as command(key), the key
 * being the action's objectName. The constructor adds the drop-down with the list entries, then
 * the plain actions, and ends with showList(false), so a new toolbar starts on the unapproved
 * list. showList finds its actions by key through action().
 */
#include "documents/ui/DocumentListToolBar.h"

#include <QMenu>
#include <QToolButton>

namespace jinlv {

DocumentListToolBar::DocumentListToolBar(bool goodsDocument, QWidget* parent)
    : QToolBar(parent), goods_(goodsDocument) {
    setObjectName(u"Toolbar1"_qs);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    listButton_ = new QToolButton(this);
    listButton_->setObjectName(u"ListButton"_qs);
    listButton_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(listButton_);
    // The key is copied into the lambda because the structured bindings refer into an initializer
    // list that ends with the loop.
    for (const auto& [key, text] :
         {std::pair{u"WHDJ"_qs, tr("未核单据")}, std::pair{u"YHDJ"_qs, tr("已核单据")}}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(key);
        connect(a, &QAction::triggered, this, [this, k = key] { Q_EMIT command(k); });
    }
    listButton_->setMenu(menu);
    addWidget(listButton_);
    add(u"SH"_qs, tr("审核"));
    add(u"TD"_qs, tr("退单"));
    if (goods_) {
        add(u"LM"_qs, tr("设置"));
        add(u"CS"_qs, tr("税率"));
    }
    add(u"Exit"_qs, tr("关闭"));
    showList(false);
}

QAction* DocumentListToolBar::add(const QString& key, const QString& text) {
    QAction* a = addAction(text);
    a->setObjectName(key);
    connect(a, &QAction::triggered, this, [this, key] { Q_EMIT command(key); });
    return a;
}

// findChildren searches recursively, so the menu's WHDJ and YHDJ entries are found as well; the
// first match wins and an unknown key gives nullptr.
QAction* DocumentListToolBar::action(const QString& key) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == key) return a;
    return nullptr;
}

// The result of action() is used without a check; it relies on the constructor having added SH and
// TD, and LM and CS only when goods_ is set.
void DocumentListToolBar::showList(bool approved) {
    listButton_->setText(approved ? tr("已核") : tr("未核"));
    action(u"SH"_qs)->setEnabled(!approved);
    action(u"TD"_qs)->setEnabled(approved);
    if (goods_) {
        action(u"LM"_qs)->setEnabled(!approved);
        action(u"CS"_qs)->setEnabled(!approved);
    }
}

}  // namespace jinlv
