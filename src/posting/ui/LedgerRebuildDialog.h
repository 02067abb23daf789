#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace jinlv {

class Session;

// "数据修正" (FrmFzglsjxz): rebuilds the open period's ledgers from the documents, or tidies the ledgers.
class LedgerRebuildDialog : public QDialog {
    Q_OBJECT
public:
    LedgerRebuildDialog(Session& session, QWidget* parent = nullptr);

private:
    void rebuild();
    void tidy();

    Session& session_;
    QLabel* label_;
    QLabel* backupFile_;
    QProgressBar* progress_;
    QPushButton* rebuild_;
    QPushButton* tidy_;
    QPushButton* quit_;
};

}  // namespace jinlv
