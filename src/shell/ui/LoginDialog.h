#pragma once

#include <QDialog>

#include "security/OperatorLogin.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace jinlv {

class Database;

// Asks for the operator and the password. The list is read from the operators table each time a dialog is
// made, in the order the rows come, with nothing chosen. Closing or cancelling accepts nobody.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    LoginDialog(const Database& db, const QString& databasePath, QWidget* parent = nullptr);

    bool operatorAccepted() const { return accepted_; }
    // The accepted operator's row (name and group).
    const OperatorRow& acceptedOperator() const { return operator_; }

private:
    void confirm();

    QVector<OperatorRow> operators_;
    QComboBox* userList_;
    QLineEdit* password_;
    bool accepted_ = false;
    OperatorRow operator_;
};

}  // namespace jinlv
