#pragma once

#include <QToolBar>

class QAction;
class QToolButton;

namespace jinlv {

// The toolbar "Toolbar1" of the document screens: the drop-down "未核"/"已核" with the entries "未核单据"
// (WHDJ) and "已核单据" (YHDJ), "审核" (SH), "退单" (TD), for the goods documents "设置" (LM) and "税率"
// (CS), and "关闭" (Exit). Each command is an action with the key as its objectName.
class DocumentListToolBar : public QToolBar {
    Q_OBJECT
public:
    DocumentListToolBar(bool goodsDocument, QWidget* parent = nullptr);

    QAction* action(const QString& key) const;
    QToolButton* listButton() const { return listButton_; }
    // Shows which list is open and enables the commands that fit it: SH (LM, CS) for the unapproved list, TD
    // for the approved one.
    void showList(bool approved);

Q_SIGNALS:
    void command(const QString& key);

private:
    QAction* add(const QString& key, const QString& text);
    QToolButton* listButton_;
    bool goods_;
};

}  // namespace jinlv
