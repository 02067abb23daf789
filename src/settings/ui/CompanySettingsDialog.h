#pragma once

#include <QDialog>
#include <QVector>

class QLineEdit;
class QPushButton;

namespace jinlv {

class Session;

// "本公司信息" (Frmfzgsxx): the company's own details printed on reports. Saving needs the edit right on
// "公司设置".
class CompanySettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CompanySettingsDialog(Session& session, QWidget* parent = nullptr);

private:
    void save();

    Session& session_;
    QVector<QLineEdit*> boxes_;
    QPushButton* confirm_;
};

}  // namespace jinlv
