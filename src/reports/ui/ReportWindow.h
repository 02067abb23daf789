#pragma once

#include <QVariant>
#include <QWidget>

#include "output/ReportTable.h"
#include "reports/RankingReport.h"
#include "reports/ReportRequest.h"
#include "reports/ui/ReportSelectionDialog.h"

class QCheckBox;
class QTableView;

namespace jinlv {

class RankingControls;
class ReportBanner;
class ReportOutputBar;
class ReportTableModel;
class Session;

// The report window of every family (FrmXs_RepXshzsp, Frmcg_Repcgtjsp, FrmXs_RepXsPh, FrmXs_KhDzb,
// FrmCg_CsJyb, Frmkcslzz): the output bar, the banner and the grid of the report its request names. The bar's
// "查询" reopens the selection dialog and rebuilds in place when it is confirmed; the ranking window also
// re-ranks at once when its mode, measure, direction or total row changes, and the stock ledger window shows
// or hides the size columns of its first three blocks ("简洁").
class ReportWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant reportRequest READ reportRequestValue WRITE setReportRequestValue)
public:
    ReportWindow(Session& session, ReportSelectionDialog::Kind kind, QWidget* parent = nullptr);
    ~ReportWindow() override;

    const ReportRequest& request() const { return request_; }
    void setRequest(const ReportRequest& request) { request_ = request; }
    QVariant reportRequestValue() const { return QVariant::fromValue(request_); }
    void setReportRequestValue(const QVariant& value);

    // Builds the report of the request (the dispatcher calls it once the request was handed over).
    Q_INVOKABLE void loadScreen();
    // The output bar's "查询": the selection dialog again, then a rebuild when it was confirmed.
    void find();

    const ReportTable& table() const { return table_; }
    ReportOutputBar* outputBar() const { return bar_; }
    ReportBanner* banner() const { return banner_; }

    // Replaceable (tests): shows the selection dialog modally; true when it was confirmed.
    std::function<bool(ReportSelectionDialog& dialog)> runSelection;
    // Replaceable (tests): shows a dialog modally.
    std::function<void(QDialog& dialog)> runDialog;

private:
    void rebuild();
    void rerank();
    void showTable();
    // The size chart of the grid's current row.
    void showSizeChart();

    Session& session_;
    ReportSelectionDialog::Kind kind_;
    ReportRequest request_;
    QString openedMode_;
    RankingData ranking_;
    ReportTable table_;
    ReportOutputBar* bar_;
    ReportBanner* banner_;
    RankingControls* rankingControls_ = nullptr;
    QCheckBox* concise_ = nullptr;
    QTableView* grid_;
    ReportTableModel* model_;
};

}  // namespace jinlv
