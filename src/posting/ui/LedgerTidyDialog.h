#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace jinlv {

class Session;

// "整理帐本" (FrmfzglClearZb): asks whether to remove the ledger rows without quantities, and does it.
class LedgerTidyDialog : public QDialog {
    Q_OBJECT
public:
    LedgerTidyDialog(Session& session, QWidget* parent = nullptr);

private:
    void tidy();

    Session& session_;
    QLabel* question_;
    QProgressBar* progress_;
    QPushButton* yes_;
    QPushButton* no_;
};

}  // namespace jinlv
