/*
 * Shows one report family's result grid below an output bar and a banner. The dispatcher sets the
 * request through the reportRequest property, and loadScreen() then calls rebuild(), which runs
 * the report into table_ and refreshes the model. The bar's Find reopens the selection dialog and
 * rebuilds from the request it returns. A ranking window keeps its queried groups in ranking_, so
 * changes on RankingControls only sort and lay them out again; it queries again only when the mode
 * changes. runSelection and runDialog wrap the modal runs and can be replaced.
 */
#include "reports/ui/ReportWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "output/ui/ReportOutputBar.h"
#include "output/ui/ReportTableModel.h"
#include "reports/BoundCondition.h"
#include "reports/ReportRunner.h"
#include "reports/SizeRun.h"
#include "reports/StockLedgerReport.h"
#include "reports/ui/RankingControls.h"
#include "reports/ui/ReportBanner.h"
#include "reports/ui/SizeChartDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReportFailures.h"
#include "store/Session.h"

namespace jinlv {

namespace {
using Kind = ReportSelectionDialog::Kind;

// Indexed by the Kind value, in the enum's declaration order.
const char* formName(Kind kind) {
    static const char* names[] = {"FrmXs_RepXshzsp", "Frmcg_Repcgtjsp", "FrmXs_RepXsPh",
                                  "FrmXs_KhDzb",     "FrmCg_CsJyb",     "Frmkcslzz"};
    return names[static_cast<int>(kind)];
}

QString caption(Kind kind) {
    switch (kind) {
        case Kind::Sales:
            return QObject::tr("商品销售汇总");
        case Kind::Purchases:
            return QObject::tr("进货汇总");
        case Kind::Ranking:
            return QObject::tr("销售排行表");
        case Kind::CustomerStatement:
            return QObject::tr("客户交易表");
        case Kind::SupplierStatement:
            return QObject::tr("厂商交易表");
        case Kind::StockLedger:
            return QObject::tr("库存数量总帐");
    }
    return {};
}
}  // namespace

ReportWindow::ReportWindow(Session& session, Kind kind, QWidget* parent)
    : QWidget(parent), session_(session), kind_(kind) {
    setObjectName(QString::fromLatin1(formName(kind)));
    setWindowTitle(caption(kind));
    setProperty("openMaximized", true);
    bar_ = new ReportOutputBar(session, this);
    bar_->setObjectName(u"UCPageOut1"_qs);
    banner_ = new ReportBanner(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->verticalHeader()->hide();
    // The model reads table_ through a pointer, so each new result is moved into table_ and the
    // model refreshed, and the pointer is never repointed.
    model_ = new ReportTableModel(&table_, this);
    grid_->setModel(model_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(banner_);
    if (kind == Kind::Ranking) {
        rankingControls_ = new RankingControls(this);
        layout->addWidget(rankingControls_);
        connect(rankingControls_, &RankingControls::changed, this,
                [this] { RunReportingFailures(this, [this] { rerank(); }); });
    }
    // Only sales and the stock ledger get the size-chart button; only the stock ledger also gets
    // the "简洁" box.
    if (kind == Kind::Sales || kind == Kind::StockLedger) {
        auto* strip = new QHBoxLayout;
        strip->setContentsMargins(4, 0, 4, 0);
        if (kind == Kind::StockLedger) {
            concise_ = new QCheckBox(tr("简洁"), this);
            concise_->setObjectName(u"Check1"_qs);
            concise_->setChecked(true);
            strip->addWidget(concise_);
        }
        auto* chart = new QPushButton(tr("尺码图"), this);
        chart->setObjectName(u"SizeChartButton"_qs);
        strip->addWidget(chart);
        strip->addStretch();
        layout->addLayout(strip);
        connect(chart, &QPushButton::clicked, this, &ReportWindow::showSizeChart);
    }
    if (concise_) {
        // Toggling "简洁" reapplies the setting to the table already loaded, without running the
        // report again.
        connect(concise_, &QCheckBox::toggled, this, [this](bool on) {
            SetStockLedgerConcise(table_, on);
            showTable();
        });
    }
    layout->addWidget(grid_, 1);
    connect(bar_, &ReportOutputBar::Find, this, [this] { RunReportingFailures(this, [this] { find(); }); });
    // The default runners execute the dialogs modally; runSelection reports whether the selection
    // was confirmed.
    runSelection = [](ReportSelectionDialog& dialog) {
        dialog.exec();
        return dialog.confirmed();
    };
    runDialog = [](QDialog& dialog) { dialog.exec(); };
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::setReportRequestValue(const QVariant& value) {
    if (value.canConvert<ReportRequest>()) request_ = value.value<ReportRequest>();
}

void ReportWindow::loadScreen() {
    // The opening mode is remembered because find() restores it on every later request.
    openedMode_ = request_.mode;
    rebuild();
}

void ReportWindow::find() {
    ReportSelectionDialog dialog(session_, kind_, this);
    dialog.setRequest(request_);
    dialog.loadScreen();
    // A cancelled selection leaves the request and the shown report unchanged.
    if (!runSelection(dialog)) return;
    ReportRequest chosen = dialog.request();
    if (kind_ == Kind::Ranking) {
        // The ranking keeps the mode it was opened with, and the window's measure, direction and total row.
        chosen.mode = openedMode_;
        chosen.measure = request_.measure;
        chosen.descending = request_.descending;
        chosen.totalRow = request_.totalRow;
    }
    request_ = chosen;
    rebuild();
}

void ReportWindow::rebuild() {
    // Without a valid request the window shows nothing.
    if (!request_.isValid()) return;
    const ReportContext context{session_.db(), session_.sizeGroups, session_.context.AmountDecimals,
                                session_.context.OpenPeriodText()};
    ReportResult result;
    if (rankingControls_) {
        // The window keeps the ranked groups, so that its own choices only sort them again.
        rankingControls_->show(request_);
        BoundCondition condition;
        // QueryRanking fills the condition, whose caption goes on the banner.
        ranking_ = QueryRanking(context, request_, &condition);
        result.table = LayOutRanking(ranking_, request_, context.amountDecimals);
        result.title = u"销售排行"_qs;
        result.condition = condition.caption();
        result.dateLine = ReportDateLine(request_.from, request_.to);
        result.table.title = result.title;
    } else {
        result = RunReport(context, request_);
    }
    banner_->setStr_Label1(result.title);
    banner_->setStr_Label2(result.condition);
    banner_->setStr_Label3(result.dateLine);
    bar_->setTitle(result.title);
    table_ = std::move(result.table);
    // A freshly built table needs the current "简洁" setting applied again.
    if (concise_) SetStockLedgerConcise(table_, concise_->isChecked());
    showTable();
}

void ReportWindow::rerank() {
    const ReportRequest changed = rankingControls_->applied(request_);
    const bool modeChanged = changed.mode != request_.mode;
    request_ = changed;
    // Only a mode change queries again, and without a BoundCondition. Measure, direction and the
    // total row reuse the groups already in ranking_.
    if (modeChanged) {
        const ReportContext context{session_.db(), session_.sizeGroups, session_.context.AmountDecimals,
                                    session_.context.OpenPeriodText()};
        ranking_ = QueryRanking(context, request_);
    }
    table_ = LayOutRanking(ranking_, request_, session_.context.AmountDecimals);
    // The new layout has no title of its own, so the banner's title is copied onto it.
    table_.title = banner_->Str_Label1();
    showTable();
}

void ReportWindow::showSizeChart() {
    // Row 0 of table_ holds the column captions, so grid row r is table row r + 1; with no current
    // cell the row is -1.
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() + 1 : -1;
    const bool sized = request_.layout == SizeLayout::Size || request_.layout == SizeLayout::SizeAndColour;
    // Size columns count only for the size layouts; any other layout passes 0.
    const int sizeColumns = sized ? session_.sizeGroups.ReportSizeHeadings(request_.category).size() : 0;
    const QVector<SizeQuantity> sizes = SizeQuantitiesOfRow(table_, row, sizeColumns);
    if (sizes.isEmpty()) {
        ShowMessage(this, NoticeIcon::Information, tr("请先在按尺码排列的报表中选择一个货品行"));
        return;
    }
    QStringList title;
    // Among the first four visible columns, the cells under "货品编号", "货品名称" and "颜色" form the chart
    // title, joined by spaces.
    for (int c : table_.visibleColumns().mid(0, 4)) {
        const QString caption = table_.text(0, c);
        if (caption == u"货品编号"_qs || caption == u"货品名称"_qs || caption == u"颜色"_qs)
            title << table_.text(row, c).trimmed();
    }
    SizeChartDialog dialog(title.join(u' '), sizes, this);
    runDialog(dialog);
}

void ReportWindow::showTable() {
    // The model is refreshed and laid out before the bar is handed the table, the grid and the
    // model.
    model_->refresh();
    model_->applyLayout(grid_);
    bar_->setGridPage(&table_, grid_, model_);
}

}  // namespace jinlv
