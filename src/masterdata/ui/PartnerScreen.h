#pragma once

#include <QHash>

#include "masterdata/PartnerScreenSettings.h"
#include "masterdata/ui/MasterRecordScreen.h"

class QLineEdit;
class QPlainTextEdit;

namespace jinlv {

class LookupCombo;

// "客户管理" (frmJcxxKS) and "供应商管理" (frmJcxxCS): one screen over a trading-partner table, told apart by
// its settings (labels, table, numbering, rights, print kind). Each box keeps its character limit; the postal
// code keeps only its leading number.
class PartnerScreen : public MasterRecordScreen {
    Q_OBJECT
public:
    PartnerScreen(Session& session, const PartnerScreenSettings& settings, QWidget* parent = nullptr);

    // The text of every box by object name.
    QHash<QString, QString> texts() const;

private:
    void showFields() override;
    void showBlank() override;
    void setEditable(bool on) override;
    void saveNew() override;
    void saveEdit() override;
    QString boxText(const QString& objectName) const;
    void setBoxText(const QString& objectName, const QString& text);

    const PartnerScreenSettings& settings_;
    QLineEdit* number_ = nullptr;
    QHash<QString, QLineEdit*> lines_;
    QPlainTextEdit* remarks_ = nullptr;
    LookupCombo* district_ = nullptr;
};

}  // namespace jinlv
