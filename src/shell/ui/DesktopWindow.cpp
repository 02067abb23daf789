/*
 * Builds the navigation desktop: a 3×3 grid of large function icons and, to the right, a column of
 * thirteen report buttons, all DesktopButtons made by addButton. Hovering a button puts its tip in
 * the 提示 label, and moving over the bare background clears it again; the buttons accept plain
 * moves, so those never reach the desktop. A click only emits commandRequested with the button's
 * function name and option. paintEvent and freeArea both place themselves by the geometry of the
 * first report button, PicBb(0).
 */
#include "shell/ui/DesktopWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/ui/DesktopButton.h"
#include "shell/ui/UiResources.h"

namespace jinlv {

namespace {

// Sizes of the old desktop in twips, at 15 twips per pixel.
constexpr int kIconSize = 1410 / 15;
// The twip sizes divide exactly: the icons are 94 pixels square and a report button is 120 × 28
// pixels.
constexpr int kReportWidth = 1800 / 15;
constexpr int kReportHeight = 420 / 15;

// picture names an SVG loaded as ":/icons/<picture>.svg".
struct IconSpec {
    const char16_t* functionName;
    const char16_t* picture;
};
// Entry i goes to grid row i / 3, column i % 3 under the object name Pict(i), so entry 5 sits in
// row 1, column 2.
const IconSpec kIcons[9] = {
    {u"销货单", u"desk-sales"},     {u"销退单", u"desk-sales-return"},    {u"收款单", u"desk-receipt"},
    {u"零售窗口", u"desk-counter"}, {u"库存总帐", u"desk-stock-ledger"},  {u"每月结转", u"desk-month-end"},
    {u"进货单", u"desk-purchase"},  {u"进退单", u"desk-purchase-return"}, {u"付款单", u"desk-payment"},
};

struct ReportSpec {
    const char16_t* caption;  // what the button reads
    const char16_t* tip;      // what lblTS shows
    const char16_t* functionName;
    // An empty option is emitted as an empty QString.
    const char16_t* option;
};
// The detail lists open the document lists of their family; the cash summary has no tip of its own.
const ReportSpec kReports[13] = {
    {u"销售日报表", u"销售日报表", u"销货报表", u"销售日报表"},
    {u"销售统计表", u"销售统计表", u"销货报表", u"销售统计表"},
    {u"销售明细表", u"销售明细表", u"销货报表", u"销货单列表"},
    {u"客户统计表", u"客户统计表", u"销货报表", u"客户统计表"},
    {u"应收帐款表", u"应收帐款表", u"应收帐款表", u""},
    {u"销售排行表", u"销售排行表", u"销售排行表", u""},
    {u"业绩统计表", u"业绩统计表", u"销货报表", u"业绩统计表"},
    {u"进货日报表", u"进货日报表", u"进货报表", u"进货日报表"},
    {u"进货统计表", u"进货统计表", u"进货报表", u"进货统计表"},
    {u"进货明细表", u"进货明细表", u"进货报表", u"进货单列表"},
    {u"厂商统计表", u"厂商统计表", u"进货报表", u"厂商统计表"},
    {u"应付帐款表", u"应付帐款表", u"应付帐款表", u""},
    {u"收银统计表", u"", u"销货报表", u"收银统计表"},
};

}  // namespace

DesktopWindow::DesktopWindow(QWidget* parent) : QWidget(parent) {
    InitUiResources();
    setObjectName(u"FrmJm_Md"_qs);
    setWindowTitle(tr("导航"));
    // Without tracking, mouseMoveEvent would only arrive with a button held, and the tip would
    // never clear on a plain move.
    setMouseTracking(true);
    setAutoFillBackground(false);

    // The icons and buttons carry the desktop's own pointer; the cash summary keeps the standard one.
    const QCursor pointer(Qt::PointingHandCursor);

    auto* tipFrame = new QGroupBox(tr("提示："), this);
    tipFrame->setObjectName(u"Frame1"_qs);
    tip_ = new QLabel(tipFrame);
    tip_->setObjectName(u"lblTS"_qs);
    tip_->setStyleSheet(u"color: #8b0000; font-size: 16px; font-weight: bold;"_qs);
    tip_->setMinimumHeight(28);
    auto* tipLayout = new QVBoxLayout(tipFrame);
    tipLayout->addWidget(tip_);

    auto* icons = new QGridLayout;
    icons->setHorizontalSpacing(48);
    icons->setVerticalSpacing(24);
    for (int i = 0; i < 9; ++i) {
        const QString name = QString::fromUtf16(kIcons[i].functionName);
        DesktopButton* b = addButton(u"Pict(%1)"_qs.arg(i), name, pointer, name, {});
        b->setIcon(QIcon(u":/icons/"_qs + QString::fromUtf16(kIcons[i].picture) + u".svg"_qs));
        b->setIconSize(QSize(kIconSize, kIconSize));
        b->setText(name);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setStyleSheet(u"QToolButton { font-size: 15px; font-weight: bold; color: #3d0d14; }"_qs);
        icons->addWidget(b, i / 3, i % 3, Qt::AlignCenter);
    }
    // The buttons were just created as children, so the lookup finds the first icon.
    findChild<DesktopButton*>(u"Pict(0)"_qs)->setToolTip(tr("点击打开销售单"));

    auto* left = new QVBoxLayout;
    left->addStretch(1);
    left->addLayout(icons);
    left->addSpacing(24);
    left->addWidget(tipFrame);
    left->addStretch(1);

    auto* reports = new QVBoxLayout;
    reports->setSpacing(6);
    reports->addStretch(1);
    for (int i = 0; i < 13; ++i) {
        const ReportSpec& r = kReports[i];
        // Index 12 is the cash summary, which also has an empty tip, so hovering it clears the
        // label.
        const QCursor own = i == 12 ? QCursor(Qt::ArrowCursor) : pointer;
        DesktopButton* b = addButton(u"PicBb(%1)"_qs.arg(i), QString::fromUtf16(r.tip), own,
                                     QString::fromUtf16(r.functionName), QString::fromUtf16(r.option));
        b->setText(QString::fromUtf16(r.caption));
        b->setFixedSize(kReportWidth, kReportHeight);
        b->setStyleSheet(
            u"QToolButton { background: #fdf6e3; border: 1px solid #b08d57; border-radius: 4px; color: "
            u"#3d0d14; }"
            "QToolButton:hover { background: #f6c343; }"_qs);
        reports->addWidget(b);
    }
    reports->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->addStretch(1);
    layout->addLayout(left, 4);
    layout->addSpacing(48);
    layout->addLayout(reports);
    layout->addStretch(1);
}

DesktopButton* DesktopWindow::addButton(const QString& objectName, const QString& tip, const QCursor& pointer,
                                        const QString& functionName, const QString& option) {
    auto* b = new DesktopButton(tip, pointer, this);
    b->setObjectName(objectName);
    // Each button's lambda captures its own function name and option by value, since the
    // parameters go out of scope when addButton returns.
    connect(b, &DesktopButton::hovered, this, [this](const QString& t) { tip_->setText(t); });
    connect(b, &QToolButton::clicked, this,
            [this, functionName, option] { Q_EMIT commandRequested(functionName, option); });
    return b;
}

QRect DesktopWindow::freeArea() const {
    const QWidget* first = findChild<QWidget*>(u"PicBb(0)"_qs);
    // Without the report column, the whole desktop is free.
    if (!first) return rect();
    // Left of the stripe beside the report column; a desktop too narrow for that has no column to keep free.
    const int right = first->geometry().left() - 24;
    // With a width of 900 and PicBb(0) at x = 700, right is 676, well over 300, so the free area
    // is 676 pixels wide and ends just left of the stripe at x = 680.
    return right < width() / 3 ? rect() : QRect(0, 0, right, height());
}

void DesktopWindow::focusFirstIcon() {
    if (auto* first = findChild<QWidget*>(u"Pict(0)"_qs)) first->setFocus(Qt::OtherFocusReason);
}

void DesktopWindow::mouseMoveEvent(QMouseEvent* event) {
    // Reached only when the pointer is over the background or a child that ignored the move.
    tip_->clear();
    QWidget::mouseMoveEvent(event);
}

void DesktopWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0xfd, 0xfb, 0xf6));
    background.setColorAt(1, QColor(0xf1, 0xe6, 0xd2));
    p.fillRect(rect(), background);
    // The grey bar along the top and the thin vertical stripe beside the report column.
    p.fillRect(QRect(0, 0, width(), 10), QColor(0x9e, 0x9e, 0x9e));
    const QWidget* first = findChild<QWidget*>(u"PicBb(0)"_qs);
    if (first) {
        // The same anchor as freeArea: 20 pixels left of the report column, 3 pixels wide, from
        // under the top bar to the bottom, half transparent.
        const int x = first->geometry().left() - 20;
        p.fillRect(QRect(x, 10, 3, height() - 10), QColor(0x8e, 0x24, 0x30, 120));
    }
}

}  // namespace jinlv
