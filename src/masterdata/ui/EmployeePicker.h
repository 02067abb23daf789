#pragma once

#include <QWidget>

class QLineEdit;

namespace jinlv {

class Database;
class EllipsisButton;

// The employee picker (UC_ZY): the code UCBH is kept apart from the box, which shows the code while it has
// the focus and the name UCMC otherwise. Locked by default.
class EmployeePicker : public QWidget {
    Q_OBJECT
public:
    explicit EmployeePicker(Database& db, QWidget* parent = nullptr);

    QString UCBH() const { return code_; }
    void setUCBH(const QString& code) { code_ = code; }
    QString UCMC() const { return name_; }
    void setUCMC(const QString& name);
    QString UCBM() const { return department_; }
    void setUCBM(const QString& department) { department_ = department; }
    bool UClook() const { return locked_; }
    void setUClook(bool locked);

    QLineEdit* textBox() const { return box_; }
    EllipsisButton* pickButton() const { return button_; }
    // The button's action: shows the employee list unless locked.
    void pick();

Q_SIGNALS:
    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUpTypedCode();

    Database& db_;
    QLineEdit* box_;
    EllipsisButton* button_;
    QString code_;
    QString name_;
    QString department_;
    bool locked_ = true;
};

}  // namespace jinlv
