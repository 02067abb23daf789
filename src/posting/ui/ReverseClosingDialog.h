/*
 * Declares a Qt dialog that keeps a reference to the session and owns two labels, a progress bar,
 * and start and quit buttons; the private reverse() method does the work.
 */
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace jinlv {

class Session;

// "反结帐" (Frmfzglsjfjz): undoes the last month-end closing.
class ReverseClosingDialog : public QDialog {
    Q_OBJECT
public:
    ReverseClosingDialog(Session& session, QWidget* parent = nullptr);

private:
    void reverse();

    Session& session_;
    QLabel* label_;
    QLabel* backupFile_;
    QProgressBar* progress_;
    QPushButton* start_;
    QPushButton* quit_;
};

}  // namespace jinlv
