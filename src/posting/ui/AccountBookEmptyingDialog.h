#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace jinlv {

class Session;

// "重建系统" (FrmFz_SjQl): empties the account book down to the chosen level.
class AccountBookEmptyingDialog : public QDialog {
    Q_OBJECT
public:
    AccountBookEmptyingDialog(Session& session, QWidget* parent = nullptr);

private:
    void empty();

    Session& session_;
    QRadioButton* keepMasterData_;
    QRadioButton* keepOpeningStock_;
    QRadioButton* emptyEverything_;
    QLabel* backupFile_;
    QProgressBar* progress_;
    QPushButton* start_;
    QPushButton* cancel_;
};

}  // namespace jinlv
