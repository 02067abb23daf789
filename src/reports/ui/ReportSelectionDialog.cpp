/*
 * Builds one selection dialog for each report family and converts between its controls and a
 * ReportRequest. build() creates only the controls that the kind uses and leaves every other
 * pointer null. loadScreen() and request() test each pointer, so a field of the request is read or
 * written only through a control that exists; other fields keep the loaded or default values.
 * setRequest() or the reportRequest property has to come before loadScreen(). confirm() then
 * stores the result, and later calls to request() start from it.
 */
#include "reports/ui/ReportSelectionDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "docframe/ui/DateField.h"
#include "docframe/ui/PeriodField.h"
#include "docframe/ui/RecordQueryList.h"
#include "masterdata/ui/CustomerPicker.h"
#include "masterdata/ui/EmployeePicker.h"
#include "masterdata/ui/GoodsPicker.h"
#include "masterdata/ui/SupplierPicker.h"
#include "reports/RankingReport.h"
#include "reports/ReportChoices.h"
#include "reports/ReportRunner.h"
#include "shell/ui/ReportFailures.h"
#include "store/CommonRoutines.h"
#include "store/Session.h"

namespace jinlv {

namespace {
// Places the widgets left to right in a margin-less box; the trailing stretch keeps them at their
// natural width.
QWidget* row(std::initializer_list<QWidget*> widgets) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) layout->addWidget(w);
    layout->addStretch();
    return box;
}

// The ranking modes of the dialog, in screen order, with their old option indexes.
const QStringList kDialogModes{u"按商品尺码排行"_qs, u"按商品排行"_qs, u"按客户排行"_qs, u"按类别排行"_qs,
                               u"按销售人员排行"_qs};
// Pairs position for position with kDialogModes, and these ids are the button ids. For example
// "按商品排行" is second on screen but has id 6; loadScreen() maps mode to position to id, and
// request() maps id back to position and mode.
const QList<int> kDialogModeIndexes{0, 6, 1, 2, 5};
}  // namespace

ReportSelectionDialog::ReportSelectionDialog(Session& session, Kind kind, QWidget* parent)
    : QDialog(parent), session_(session), kind_(kind) {
    // Indexed by the Kind value, so the order must match the enum's declaration order.
    static const char* names[] = {"FrmXs_RepXsHzxz", "Frmcg_Repcgtjxz", "FrmXs_RepXsPhxz",
                                  "FrmXs_KhdzbXz",   "FrmCg_CsJybxz",   "Frmkcslzzxz"};
    setObjectName(QString::fromLatin1(names[static_cast<int>(kind)]));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    build();
}

// Only the summaries take a name set through Str_Cxmc or a loaded request; every other kind always
// gets its fixed name.
QString ReportSelectionDialog::defaultReportName() const {
    switch (kind_) {
        case Kind::Sales:
            return reportName_.isEmpty() ? u"销售统计表"_qs : reportName_;
        case Kind::Purchases:
            return reportName_.isEmpty() ? u"进货统计表"_qs : reportName_;
        case Kind::Ranking:
            return u"销售排行表"_qs;
        case Kind::CustomerStatement:
            return u"客户交易汇总"_qs;
        case Kind::SupplierStatement:
            return u"厂商交易汇总"_qs;
        case Kind::StockLedger:
            return u"库存总帐"_qs;
    }
    return {};
}

// Button ids are independent of screen position, and the button whose id equals checked starts
// selected. A QButtonGroup is not a widget, so the box holding the buttons is attached as the
// property "box"; build() reads it back through groupBox to place the row in the form.
QButtonGroup* ReportSelectionDialog::options(const QString& name, const QStringList& texts,
                                             const QList<int>& ids, int checked) {
    auto* group = new QButtonGroup(this);
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = new QRadioButton(texts[i]);
        b->setObjectName(u"%1(%2)"_qs.arg(name).arg(ids[i]));
        group->addButton(b, ids[i]);
        layout->addWidget(b);
        if (ids[i] == checked) b->setChecked(true);
    }
    layout->addStretch();
    box->setProperty("optionsBox", true);
    group->setProperty("box", QVariant::fromValue(static_cast<QObject*>(box)));
    return group;
}

QComboBox* ReportSelectionDialog::combo(const QString& name, const QStringList& items, bool editable) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(editable);
    c->addItems(items);
    return c;
}

void ReportSelectionDialog::build() {
    Database& db = session_.db();
    form_ = new QFormLayout;
    auto groupBox = [](QButtonGroup* g) {
        return qobject_cast<QWidget*>(g->property("box").value<QObject*>());
    };
    // customers chooses between the customer picker with its KHMC name column and the supplier
    // picker with CSMC, and also picks the row captions.
    const bool summary = kind_ == Kind::Sales || kind_ == Kind::Purchases;
    const bool statement = kind_ == Kind::CustomerStatement || kind_ == Kind::SupplierStatement;
    const bool customers = kind_ == Kind::Sales || kind_ == Kind::Ranking || kind_ == Kind::CustomerStatement;

    if (kind_ == Kind::Ranking) {
        reportType_ = options(u"OpCx"_qs, kDialogModes, kDialogModeIndexes, 0);
        form_->addRow(tr("排行方式:"), groupBox(reportType_));
    }
    if (statement) {
        const QStringList types = kind_ == Kind::CustomerStatement
                                      ? QStringList{tr("客户交易汇总"), tr("客户交易明细")}
                                      : QStringList{tr("厂商交易汇总"), tr("厂商交易明细")};
        reportType_ = options(u"OpCx"_qs, types, {0, 1}, 0);
        form_->addRow(tr("报表类型:"), groupBox(reportType_));
    }
    // The stock ledger filters by accounting period and warehouse; every other kind gets a from/to
    // date pair.
    if (kind_ == Kind::StockLedger) {
        period_ = new PeriodField;
        period_->setObjectName(u"UC_DateQJ1"_qs);
        form_->addRow(tr("查询条件:"), period_);
        warehouse_ = combo(u"Combo2"_qs, WarehouseChoices(db), false);
        form_->addRow(tr("货    位 为"), warehouse_);
    } else {
        from_ = new DateField(session_.clock);
        from_->setObjectName(u"UC_date1"_qs);
        to_ = new DateField(session_.clock);
        to_->setObjectName(u"UC_date2"_qs);
        from_->setC_MASKEdit_BO(true);
        to_->setC_MASKEdit_BO(true);
        form_->addRow(tr("开票日期 从"),
                      row({from_, new QLabel(kind_ == Kind::Ranking ? tr("至") : tr("截止")), to_}));
    }
    // The stock ledger has no employee, partner or partner-name rows.
    if (kind_ != Kind::StockLedger) {
        employee_ = new EmployeePicker(db);
        employee_->setObjectName(u"UC_ZY1"_qs);
        employee_->setUClook(false);
        const bool buying = kind_ == Kind::Purchases || kind_ == Kind::SupplierStatement;
        form_->addRow(buying ? tr("进货人员 为") : tr("销售人员 为"), employee_);
        if (customers) {
            auto* picker = new CustomerPicker(db);
            picker->setObjectName(u"UC_KH1"_qs);
            picker->setUClook(false);
            partner_ = picker;
        } else {
            auto* picker = new SupplierPicker(db);
            picker->setObjectName(u"UC_KS1"_qs);
            picker->setUClook(false);
            partner_ = picker;
        }
        partnerName_ = new QLineEdit;
        partnerName_->setObjectName(u"Text1"_qs);
        partnerOr_ = new QCheckBox(tr("或"));
        partnerOr_->setObjectName(u"Check1"_qs);
        // Picking a partner copies the trimmed name column of the chosen record into the name box.
        connect(partner_, &CodePicker::chosen, this, [this, customers] {
            partnerName_->setText(partner_->Rs_Frm().trimmed(customers ? u"KHMC"_qs : u"CSMC"_qs));
        });
        form_->addRow(customers ? tr("客户编号 为") : tr("厂商编号 为"), partner_);
        form_->addRow(customers ? tr("客户名称 为") : tr("厂商名称 为"), row({partnerName_, partnerOr_}));
    }
    // Statements get department and remark rows in place of the goods filters.
    if (statement) {
        auto* department = combo(u"Combo1"_qs, {}, false);
        form_->addRow(tr("部    门 为"), department);
        remark_ = new QLineEdit;
        remark_->setObjectName(u"Text2"_qs);
        form_->addRow(tr("摘    要 为"), remark_);
    } else {
        category_ = combo(u"Combo3"_qs, CategoryChoices(db), true);
        form_->addRow(tr("货品类别 为"), category_);
        goodsName_ = new QLineEdit;
        goodsName_->setObjectName(u"Text3"_qs);
        goodsOr_ = new QCheckBox(tr("或"));
        // The stock ledger has no partner row, so its goods "或" box can take the name Check1; the
        // other kinds already use Check1 for the partner "或" box.
        goodsOr_->setObjectName(kind_ == Kind::StockLedger ? u"Check1"_qs : u"Check2"_qs);
        // The ranking enters goods codes in a plain line edit and opens the goods list on a double
        // click; the other kinds use a GoodsPicker.
        if (kind_ == Kind::Ranking) {
            goodsCode_ = new QLineEdit;
            goodsCode_->setObjectName(u"Text2"_qs);
            goodsCode_->installEventFilter(this);
            form_->addRow(tr("货品编号 为"), row({goodsCode_, goodsOr_}));
        } else {
            goods_ = new GoodsPicker(db);
            goods_->setObjectName(u"UC_ListSP1"_qs);
            connect(goods_, &CodePicker::chosen, this,
                    [this] { goodsName_->setText(goods_->Rs_Frm().trimmed(u"PartName"_qs)); });
            form_->addRow(tr("货品编号 为"), row({goods_, goodsOr_}));
        }
        form_->addRow(tr("货品名称 为"), goodsName_);
        colour_ = combo(kind_ == Kind::StockLedger ? u"Combo4"_qs : u"Combo5"_qs, ColourChoices(db), false);
        form_->addRow(kind_ == Kind::StockLedger ? tr("颜    色 为") : tr("货品颜色 为"), colour_);
    }
    if (summary || kind_ == Kind::StockLedger) {
        // Ids 0 to 3 are cast to SizeLayout; "尺码与颜色" (id 2) is preselected.
        layout_ = options(u"OptionFlhz"_qs, {tr("尺码"), tr("颜色"), tr("尺码与颜色"), tr("单品")},
                          {0, 1, 2, 3}, 2);
        form_->addRow(tr("颜色尺码:"), groupBox(layout_));
    }
    if (summary || kind_ == Kind::Ranking) {
        // Ids 0 to 2 are cast to DocumentFilter in request().
        unapproved_ = options(u"OpSh"_qs, {tr("不含"), tr("包含"), tr("仅为未核单据")}, {0, 1, 2}, 0);
        form_->addRow(tr("是否包含未核单据:"), groupBox(unapproved_));
        returns_ = options(u"OpTh"_qs, {tr("不含"), tr("包含"), tr("仅为退货单据")}, {0, 1, 2}, 0);
        form_->addRow(kind_ == Kind::Purchases ? tr("是否包含进退单据:") : tr("是否包含销退单据:"),
                      groupBox(returns_));
    }

    auto* ok = new QPushButton(tr("&O 确定"));
    ok->setObjectName(u"CommandOK"_qs);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&C 取消"));
    cancel->setObjectName(u"CommandCL"_qs);
    connect(ok, &QPushButton::clicked, this, &ReportSelectionDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] {
        // confirmed_ is cleared so that BO_CX reads false after a cancel, even if an earlier
        // confirm set it.
        confirmed_ = false;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form_);
    outer->addLayout(buttons);
}

bool ReportSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    // The double click is consumed so the line edit does not handle it itself. A failure while
    // loading or showing the list is reported by RunReportingFailures.
    if (watched == goodsCode_ && event->type() == QEvent::MouseButtonDblClick) {
        RunReportingFailures(this, [this] { pickGoodsFromList(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ReportSelectionDialog::pickGoodsFromList() {
    RecordQueryList list(session_.db(), this);
    list.CXMC = u"存货目录查询"_qs;
    // The list opens filtered to goods whose PartNumber is not '000'.
    list.Cur_WHERE = WhereClause(u" WHERE (((BOMPM.PartNumber)<>'000'))"_qs);
    list.Old_Where = list.Cur_WHERE;
    list.mode = RecordQueryList::Mode::MarkRecords;
    list.load();
    list.exec();
    // If nothing is listed or nothing is marked, the code and name fields stay as they were.
    if (list.RS_SC().isEmpty() || list.chosenRecords().isEmpty()) return;
    // Marked rows are numbered from 1, so row 3 reads RS_SC().at(2); numbers outside the list are
    // ignored.
    const int row = list.chosenRecords().first();
    if (row < 1 || row > list.RS_SC().size()) return;
    goodsCode_->setText(list.RS_SC().at(row - 1).trimmed(u"PartNumber"_qs));
    goodsName_->setText(list.RS_SC().at(row - 1).trimmed(u"PartName"_qs));
}

void ReportSelectionDialog::setReportRequestValue(const QVariant& value) {
    // A value that does not hold a ReportRequest is ignored.
    if (value.canConvert<ReportRequest>()) setRequest(value.value<ReportRequest>());
}

void ReportSelectionDialog::setRequest(const ReportRequest& request) {
    loaded_ = request;
    // An invalid request is still stored, but hasRequest_ stays false, so loadScreen() and
    // request() fall back to the defaults.
    hasRequest_ = request.isValid();
    // Only the summaries adopt the request's name, which defaultReportName() then returns.
    if (hasRequest_ && (kind_ == Kind::Sales || kind_ == Kind::Purchases)) reportName_ = request.reportName;
}

void ReportSelectionDialog::loadScreen() {
    const QString name = hasRequest_ ? loaded_.reportName : defaultReportName();
    const ReportRequest r = hasRequest_ ? loaded_ : DefaultReportRequest(name, session_.context);
    static const QHash<int, QString> titles{{int(Kind::Ranking), u"销售排行分析"_qs},
                                            {int(Kind::CustomerStatement), u"客户往来帐"_qs},
                                            {int(Kind::SupplierStatement), u"厂商交易表"_qs},
                                            {int(Kind::StockLedger), u"库存汇总表"_qs}};
    // The four fixed titles win; sales and purchases show their report name.
    setWindowTitle(titles.value(int(kind_), name));
    if (period_) period_->showOpenPeriod(session_.context);
    if (from_) from_->setC_MASK_DATE(DateToYmd(r.from));
    if (to_) to_->setC_MASK_DATE(DateToYmd(r.to));
    if (warehouse_) warehouse_->setCurrentText(r.warehouse);
    if (category_) category_->setCurrentText(r.category);
    if (colour_) colour_->setCurrentText(r.colour);
    if (partner_) static_cast<QLineEdit*>(partner_->textBox())->setText(r.partnerCode);
    if (partnerName_) partnerName_->setText(r.partnerName);
    if (partnerOr_) partnerOr_->setChecked(r.partnerOr);
    if (goods_) goods_->textBox()->setText(r.goodsCode);
    if (goodsCode_) goodsCode_->setText(r.goodsCode);
    if (goodsName_) goodsName_->setText(r.goodsName);
    if (goodsOr_) goodsOr_->setChecked(r.goodsOr);
    if (remark_) remark_->setText(r.remark);
    // Enum values are used directly as button ids.
    if (layout_) layout_->button(int(r.layout))->setChecked(true);
    if (unapproved_) unapproved_->button(int(r.unapproved))->setChecked(true);
    if (returns_) returns_->button(int(r.returns))->setChecked(true);
    if (reportType_ && kind_ == Kind::Ranking) {
        const int i = kDialogModes.indexOf(r.mode);
        // An unknown mode falls back to position 0 and so to id 0. "按客户排行" is at position 2 and
        // checks id 1.
        reportType_->button(kDialogModeIndexes.value(i < 0 ? 0 : i))->setChecked(true);
    } else if (reportType_) {
        // A statement's form is read from its report name: a name ending in "明细" checks the detail
        // button (id 1), and any other name checks the summary button (id 0).
        reportType_->button(r.reportName.endsWith(u"明细"_qs) ? 1 : 0)->setChecked(true);
    }
}

ReportRequest ReportSelectionDialog::request() const {
    const QString name = hasRequest_ ? loaded_.reportName : defaultReportName();
    ReportRequest r = hasRequest_ ? loaded_ : DefaultReportRequest(name, session_.context);
    if (from_) r.from = YmdTextToDate(from_->C_MASK_DATE());
    if (to_) r.to = YmdTextToDate(to_->C_MASK_DATE());
    if (period_) r.period = period_->str_kjq();
    if (warehouse_) r.warehouse = warehouse_->currentText();
    // A blank category becomes ReportRequest::kAll; any other text is kept untrimmed.
    if (category_)
        r.category =
            category_->currentText().trimmed().isEmpty() ? ReportRequest::kAll : category_->currentText();
    if (colour_) r.colour = colour_->currentText();
    // A blank box gives an empty code; otherwise the code comes from the picker's UCBH, not from
    // the typed text.
    if (employee_)
        r.employeeCode = employee_->textBox()->text().trimmed().isEmpty() ? QString() : employee_->UCBH();
    if (partner_) r.partnerCode = partner_->textBox()->text();
    if (partnerName_) r.partnerName = partnerName_->text();
    if (partnerOr_) r.partnerOr = partnerOr_->isChecked();
    if (goods_) r.goodsCode = goods_->textBox()->text();
    // Only one of goods_ and goodsCode_ exists for a given kind, so at most one of these two lines
    // applies.
    if (goodsCode_) r.goodsCode = goodsCode_->text();
    if (goodsName_) r.goodsName = goodsName_->text();
    if (goodsOr_) r.goodsOr = goodsOr_->isChecked();
    if (remark_) r.remark = remark_->text();
    if (layout_) r.layout = static_cast<SizeLayout>(layout_->checkedId());
    if (unapproved_) r.unapproved = static_cast<DocumentFilter>(unapproved_->checkedId());
    if (returns_) r.returns = static_cast<DocumentFilter>(returns_->checkedId());
    if (kind_ == Kind::Ranking && reportType_) {
        // An id maps to its position and then to its mode: id 5 is at position 4, which gives
        // "按销售人员排行". An id not in the list gives position -1, and value() returns
        // kDefaultRankingMode.
        r.mode =
            kDialogModes.value(kDialogModeIndexes.indexOf(reportType_->checkedId()), kDefaultRankingMode);
    } else if (reportType_) {
        const bool ledger = reportType_->checkedId() == 1;
        const QString side = kind_ == Kind::CustomerStatement ? u"客户"_qs : u"厂商"_qs;
        // The statement form is stored in the report name: a customer statement with id 1 becomes
        // "客户交易明细", and loadScreen() reads it back from that suffix.
        r.reportName = side + (ledger ? u"交易明细"_qs : u"交易汇总"_qs);
    }
    return r;
}

// The confirmed request becomes loaded_ with hasRequest_ set, so later calls to request() and to
// the reportRequest property start from it; BO_CX and Bo_RS read confirmed_.
void ReportSelectionDialog::confirm() {
    const ReportRequest r = request();
    loaded_ = r;
    hasRequest_ = true;
    confirmed_ = true;
    accept();
}

}  // namespace jinlv
