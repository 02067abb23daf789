#pragma once

#include <QVector>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace jinlv {

class Session;

// "商品类别" (FrmJcxxLb): the 25 names of the master size list. Any change enables "&A 应用", which rewrites
// the list in one transaction; "&C 退出" drops what was not applied. The 25th box is the catch-all "其它" and
// cannot be changed. The size-group tables that documents and reports use are rebuilt by the dispatcher when
// the screen is opened through "尺码分组", and otherwise at the next login.
class SizeListScreen : public QWidget {
    Q_OBJECT
public:
    explicit SizeListScreen(Session& session, QWidget* parent = nullptr);

    QLineEdit* sizeBox(int index) const { return boxes_.at(index); }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* exitButton() const { return exit_; }

    // Shows the stored list and disables "&A 应用".
    void reload();
    void apply();

private:
    Session& session_;
    QVector<QLineEdit*> boxes_;
    QPushButton* apply_;
    QPushButton* exit_;
};

}  // namespace jinlv
