#pragma once

#include <QDialog>

class QLineEdit;

namespace jinlv {

class Database;

// Adds an operator to a group, or changes an operator's password after checking the old one.
// Every refusal leaves the dialog open with what was typed.
class OperatorDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Password };
    OperatorDialog(Database& db, Mode mode, const QString& group, const QString& operatorName,
                   QWidget* parent = nullptr);

    void confirm();

private:
    Database& db_;
    Mode mode_;
    QString group_;
    QLineEdit* name_;
    QLineEdit* oldPassword_;
    QLineEdit* newPassword_;
    QLineEdit* repeatPassword_;
};

}  // namespace jinlv
