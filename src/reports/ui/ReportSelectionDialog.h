#pragma once

#include <QDialog>
#include <QVariant>

#include "reports/ReportRequest.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace jinlv {

class CodePicker;
class DateField;
class EmployeePicker;
class PeriodField;
class Session;

// The selection dialog of every report family: the sales and purchase summaries (FrmXs_RepXsHzxz,
// Frmcg_Repcgtjxz), the ranking (FrmXs_RepXsPhxz), the statements (FrmXs_KhdzbXz, FrmCg_CsJybxz) and the
// stock ledger (Frmkcslzzxz). It shows the controls of its kind, starts from the open period and the dialog's
// defaults, and on "&O 确定" turns them into a report request; BO_CX (Bo_RS) says whether it was confirmed.
class ReportSelectionDialog : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Str_Cxmc READ Str_Cxmc WRITE setStr_Cxmc)
    Q_PROPERTY(bool BO_CX READ confirmed)
    Q_PROPERTY(bool Bo_RS READ confirmed)
    Q_PROPERTY(QVariant reportRequest READ reportRequestValue WRITE setReportRequestValue)
public:
    enum class Kind { Sales, Purchases, Ranking, CustomerStatement, SupplierStatement, StockLedger };

    ReportSelectionDialog(Session& session, Kind kind, QWidget* parent = nullptr);

    QString Str_Cxmc() const { return reportName_; }
    void setStr_Cxmc(const QString& name) { reportName_ = name; }
    bool confirmed() const { return confirmed_; }

    // Fills the controls: from the request when one was set, otherwise from the dialog's defaults.
    Q_INVOKABLE void loadScreen();
    // The request the controls describe.
    ReportRequest request() const;
    void setRequest(const ReportRequest& request);
    QVariant reportRequestValue() const { return QVariant::fromValue(request()); }
    void setReportRequestValue(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Ranking: the goods list "存货目录查询" with marked rows; the first marked goods fills code and name.
    void pickGoodsFromList();
    void confirm();
    QButtonGroup* options(const QString& name, const QStringList& texts, const QList<int>& ids, int checked);
    QComboBox* combo(const QString& name, const QStringList& items, bool editable);
    QString defaultReportName() const;

    Session& session_;
    Kind kind_;
    QString reportName_;
    bool confirmed_ = false;
    bool hasRequest_ = false;
    ReportRequest loaded_;

    QFormLayout* form_ = nullptr;
    DateField* from_ = nullptr;
    DateField* to_ = nullptr;
    PeriodField* period_ = nullptr;
    EmployeePicker* employee_ = nullptr;
    CodePicker* partner_ = nullptr;
    QLineEdit* partnerName_ = nullptr;
    QCheckBox* partnerOr_ = nullptr;
    CodePicker* goods_ = nullptr;     // summaries and stock ledger
    QLineEdit* goodsCode_ = nullptr;  // ranking
    QLineEdit* goodsName_ = nullptr;
    QCheckBox* goodsOr_ = nullptr;
    QComboBox* category_ = nullptr;
    QComboBox* colour_ = nullptr;
    QComboBox* warehouse_ = nullptr;
    QLineEdit* remark_ = nullptr;
    QButtonGroup* layout_ = nullptr;
    QButtonGroup* unapproved_ = nullptr;
    QButtonGroup* returns_ = nullptr;
    QButtonGroup* reportType_ = nullptr;  // ranking mode or statement form
};

}  // namespace jinlv
