/*
 * Preview window that shows one page picture at a time on a grey canvas. Navigation sets current_
 * in the range 1 to totalPages and emits BrushView. The holder answers with setPageImage, which
 * resizes the picture area and refreshes the scroll ranges. The area's position is kept in twips
 * in left_ and top_ and mapped to pixels by placeArea. The scroll bars and a left-button drag both
 * move it. The first BrushView is sent from the first showEvent, once the window has its size.
 */
#include "output/ui/ReportPreviewDialog.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "store/Twips.h"

namespace jinlv {

namespace {
// In the drag bound below, this value replaces kAreaOffset on the vertical axis only.
constexpr int kDragTopAllowance = 4000;

// Integer division drops the remainder, so converting twips to pixels and back can lose up to one
// pixel's worth of twips.
int px(int twips) {
    return twips / kTwipsPerPixel;
}
int twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The drawing area: white, painted from its own picture.
class PageArea : public QWidget {
public:
    explicit PageArea(const QImage* image, QWidget* parent) : QWidget(parent), image_(image) {
        // The paint event fills the whole rectangle white, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // A null image, before the holder first answers, leaves a plain white area.
        if (!image_->isNull()) p.drawImage(0, 0, *image_);
    }

private:
    // This points at the dialog's image_. The widget is a child of canvas_, so it is destroyed
    // together with the dialog.
    const QImage* image_;
};

QAction* addButton(QToolBar* bar, const QString& key, const QString& caption) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(key);
    return action;
}
}  // namespace

ReportPreviewDialog::ReportPreviewDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(u"FrmfzPrintV"_qs);
    setWindowTitle(tr("打印预览"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    pageFilter_ = new QComboBox(this);
    pageFilter_->setObjectName(u"Combo1"_qs);
    pageFilter_->addItems({tr("全部页数"), tr("奇数页"), tr("偶数页")});
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(u"Toolbar1"_qs);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    print_ = addButton(toolbar, u"Prt"_qs, tr("打印"));
    first_ = addButton(toolbar, u"P1"_qs, tr("首页"));
    previous_ = addButton(toolbar, u"P2"_qs, tr("上页"));
    next_ = addButton(toolbar, u"P3"_qs, tr("下页"));
    last_ = addButton(toolbar, u"P4"_qs, tr("末页"));
    exit_ = addButton(toolbar, u"Exit"_qs, tr("退出"));

    canvas_ = new QWidget(this);
    canvas_->setObjectName(u"PictureFrame"_qs);
    canvas_->setAutoFillBackground(true);
    QPalette grey = canvas_->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    canvas_->setPalette(grey);
    // PageArea reads image_ through a pointer, so setPageImage only has to assign the image and
    // call update.
    picture_ = new PageArea(&image_, canvas_);
    picture_->setObjectName(u"PictureView"_qs);
    // The dialog filters the picture's mouse events to drag it.
    picture_->installEventFilter(this);
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    horizontal_->setObjectName(u"HScroll1"_qs);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    vertical_->setObjectName(u"VScroll1"_qs);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        // Steps are in twips because the bar values are twips.
        bar->setSingleStep(150);
        bar->setPageStep(1500);
    }

    auto* status = new QStatusBar(this);
    status->setObjectName(u"StatusBar1"_qs);
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(u"Panel"_qs + QString::number(i + 1));
        status->addWidget(panels_[i], 1);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(pageFilter_);
    top->addWidget(toolbar, 1);
    auto* pageRegion = new QGridLayout;
    pageRegion->setSpacing(0);
    pageRegion->addWidget(canvas_, 0, 0);
    pageRegion->addWidget(vertical_, 0, 1);
    pageRegion->addWidget(horizontal_, 1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addLayout(pageRegion, 1);
    layout->addWidget(status);
    resize(900, 700);

    connect(first_, &QAction::triggered, this, &ReportPreviewDialog::firstPage);
    connect(previous_, &QAction::triggered, this, &ReportPreviewDialog::previousPage);
    connect(next_, &QAction::triggered, this, &ReportPreviewDialog::nextPage);
    connect(last_, &QAction::triggered, this, &ReportPreviewDialog::lastPage);
    connect(print_, &QAction::triggered, this, [this] {
        Q_EMIT BrushPrint();
        accept();
    });
    connect(exit_, &QAction::triggered, this, &QDialog::reject);
    connect(horizontal_, &QScrollBar::valueChanged, this,
            [this](int v) { placeArea(kAreaOffset - v, top_); });
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int v) { placeArea(left_, kAreaOffset - v); });

    // This starting position matches the defaults of left_ and top_.
    placeArea(kAreaOffset, kAreaOffset);
    updatePanels();
}

void ReportPreviewDialog::setPageCs(int columns) {
    pageColumns_ = columns;
    updatePanels();
}

void ReportPreviewDialog::setPageRs(int rows) {
    pageRows_ = rows;
    updatePanels();
}

void ReportPreviewDialog::updatePanels() {
    // For example, 3 rows and 2 columns show "共计 ：3* 2=6页".
    panels_[1]->setText(tr("共计 ：") + QString::number(pageRows_) + u"* "_qs +
                        QString::number(pageColumns_) + u"="_qs + QString::number(totalPages()) + tr("页"));
    panels_[2]->setText(tr("当前页数：") + QString::number(current_));
}

void ReportPreviewDialog::setPageImage(const QImage& image) {
    image_ = image;
    // The area takes the image's size so the scroll ranges follow the page.
    picture_->resize(image_.size());
    updateScrollRanges();
    picture_->update();
}

void ReportPreviewDialog::showPage(int page) {
    // current_ is set before the emit, so a holder calling currentPage() sees the new page. The
    // callers set the button states.
    current_ = page;
    Q_EMIT BrushView(current_);
    updatePanels();
}

void ReportPreviewDialog::firstPage() {
    first_->setEnabled(false);
    previous_->setEnabled(false);
    next_->setEnabled(true);
    last_->setEnabled(true);
    showPage(1);
}

void ReportPreviewDialog::previousPage() {
    int page = current_ - 1;
    // The page is clamped at 1 and backward navigation is disabled there.
    if (page <= 1) {
        page = 1;
        first_->setEnabled(false);
        previous_->setEnabled(false);
    }
    next_->setEnabled(true);
    last_->setEnabled(true);
    showPage(page);
}

void ReportPreviewDialog::nextPage() {
    int page = current_ + 1;
    // At page 6 of 6, nextPage stays on 6, disables next and last, and still emits BrushView,
    // which redraws the page.
    if (page > totalPages()) {
        page = totalPages();
        next_->setEnabled(false);
        last_->setEnabled(false);
    }
    first_->setEnabled(true);
    previous_->setEnabled(true);
    showPage(page);
}

void ReportPreviewDialog::lastPage() {
    next_->setEnabled(false);
    last_->setEnabled(false);
    first_->setEnabled(true);
    previous_->setEnabled(true);
    showPage(totalPages());
}

void ReportPreviewDialog::placeArea(int left, int top) {
    left_ = left;
    top_ = top;
    picture_->move(px(left_), px(top_));
}

void ReportPreviewDialog::updateScrollRanges() {
    // The range is the picture plus an offset on both sides, minus the canvas. For example, a
    // 12000-twip picture on a 9000-twip canvas gives 12000+2000-9000=5000. The std::max keeps a
    // page narrower than the canvas unscrollable.
    horizontal_->setRange(0,
                          std::max(0, twips(picture_->width()) + 2 * kAreaOffset - twips(canvas_->width())));
    vertical_->setRange(0,
                        std::max(0, twips(picture_->height()) + 2 * kAreaOffset - twips(canvas_->height())));
}

void ReportPreviewDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateScrollRanges();
    // Only the first showing asks for a page. Later shows just refresh the ranges.
    if (!shown_) {
        shown_ = true;
        Q_EMIT BrushView(current_);
    }
}

void ReportPreviewDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    updateScrollRanges();
}

bool ReportPreviewDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) break;
            dragging_ = true;
            // Global positions keep the measured offset steady while the picture moves under the
            // cursor.
            dragStart_ = e->globalPosition().toPoint();
            areaAtDragStart_ = {left_, top_};
            picture_->setCursor(Qt::SizeAllCursor);
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!dragging_) break;
            // The pixel delta is converted to twips to match left_ and top_.
            const QPoint moved = (e->globalPosition().toPoint() - dragStart_) * kTwipsPerPixel;
            // Dragging right or down never goes past the rest offset kAreaOffset.
            int left = std::min(areaAtDragStart_.x() + moved.x(), kAreaOffset);
            int top = std::min(areaAtDragStart_.y() + moved.y(), kAreaOffset);
            // Not further left or up than leaves the page's far edge in the window.
            if (left < twips(width()) - twips(picture_->width()) - kAreaOffset) left = left_;
            // A bound is compared with the whole dialog's height. An axis that fails its bound
            // keeps its current position while the other axis still moves.
            if (top < twips(height()) - twips(picture_->height()) - kDragTopAllowance) top = top_;
            placeArea(left, top);
            return true;
        }
        case QEvent::MouseButtonRelease:
            // A release ends only a drag that is in progress with the left button. Other releases
            // pass through.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && dragging_) {
                dragging_ = false;
                picture_->unsetCursor();
                return true;
            }
            break;
        default:
            break;
    }
    // Events not consumed above go to the base filter.
    return QDialog::eventFilter(watched, event);
}

}  // namespace jinlv
