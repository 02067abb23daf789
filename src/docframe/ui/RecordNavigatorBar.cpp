/*
 * Wraps a RecordNavigator in a strip of push buttons. Each click goes through press(), which
 * forwards to the navigator and reports exceptions to the operator. The navigator calls back
 * through stateChanged, and refresh() then relabels and enables the buttons. Its exit, query and
 * waiting hooks close the enclosing MDI child or window, run a modal RecordQueryList, and drive a
 * WaitIndicator. A screen configures the navigator first and then calls C_IniConFrm to open the
 * records.
 */
#include "docframe/ui/RecordNavigatorBar.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

#include "docframe/ui/RecordQueryList.h"
#include "docframe/ui/WaitIndicator.h"
#include "store/Database.h"
#include "store/Notice.h"
#include "store/Twips.h"

namespace jinlv {

namespace {
// Sizes are kept in twips and divided down to pixels; kButtonTop centres the buttons vertically in
// the strip.
constexpr int kButtonWidth = 920 / kTwipsPerPixel;
constexpr int kButtonHeight = 388 / kTwipsPerPixel;
constexpr int kStripWidth = 10680 / kTwipsPerPixel;
constexpr int kStripHeight = 480 / kTwipsPerPixel;
constexpr int kButtonTop = (kStripHeight - kButtonHeight) / 2;
}  // namespace

RecordNavigatorBar::RecordNavigatorBar(Database& db, QWidget* parent) : QWidget(parent), nav_(db) {
    setObjectName(u"ASDConFrmB1"_qs);
    QFont font(u"宋体"_qs);
    font.setPointSizeF(10.5);
    for (int i = 0; i < RecordNavigator::ButtonCount; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(u"Command1(%1)"_qs.arg(i));
        b->setFont(font);
        // Initial placement: button i starts i button widths from the left. resizeEvent spreads
        // the buttons again once the bar is wide enough.
        b->setGeometry(i * kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
        // i is captured by value, so each button presses its own index.
        connect(b, &QPushButton::clicked, this, [this, i] { press(i); });
        buttons_[i] = b;
    }
    // These hooks capture this; the navigator is a member, so it never outlives the bar that the
    // hooks call into.
    nav_.stateChanged = [this] { refresh(); };
    nav_.exitRequested = [this] { closeScreen(); };
    nav_.queryDialog = [this](const NavigatorQuery& q) { return runQueryList(q); };
    // A wait on the database shows the hourglass after a moment; a wait for another PC's lock can be given
    // up.
    wait_ = new WaitIndicator(this);
    nav_.waiting.started = [this] { wait_->started(); };
    nav_.waiting.ended = [this] { wait_->ended(); };
    nav_.waiting.keepWaiting = [this] { return wait_->keepWaiting(); };
    setMinimumHeight(kStripHeight);
    // The buttons get captions and enabled states at once, before any record is opened.
    refresh();
}

QSize RecordNavigatorBar::sizeHint() const {
    return {kStripWidth, kStripHeight};
}

void RecordNavigatorBar::refresh() {
    for (int i = 0; i < RecordNavigator::ButtonCount; ++i) {
        buttons_[i]->setText(nav_.caption(i));
        buttons_[i]->setEnabled(nav_.isEnabled(i));
    }
}

bool RecordNavigatorBar::C_IniConFrm() {
    try {
        nav_.C_IniConFrm();
        refresh();
        return true;
    } catch (const DbError& e) {
        // Refreshing on failure too makes the buttons show whatever state the navigator was left
        // in.
        refresh();
        notify(NoticeIcon::Warning, e.fullText());
        return false;
    }
}

void RecordNavigatorBar::press(int index) {
    // The bar may be closed by the press (exit): only a guarded pointer is used afterwards.
    QPointer<RecordNavigatorBar> self(this);
    try {
        nav_.press(index);
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning, e.fullText());
    } catch (const std::exception& e) {
        // Nothing a screen's handler throws may escape into the event loop.
        notify(NoticeIcon::Warning, QString::fromUtf8(e.what()));
    }
    // After an exit press the bar may already be destroyed, and then the refresh is skipped.
    if (self) refresh();
}

void RecordNavigatorBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int widthTwips = event->size().width() * kTwipsPerPixel;
    // At 3000 twips or less, the fixed-width placement from the constructor stays.
    if (widthTwips <= 3000) return;
    // Example: a bar 10680 twips wide gives each = (10680 − 50) / 10 = 1063 twips, so button 3
    // starts at 3189 twips. The multiplication happens before the pixel division, which keeps the
    // rounding error from growing with i.
    const int each = (widthTwips - 50) / 10;
    for (int i = 0; i < RecordNavigator::ButtonCount; ++i)
        buttons_[i]->setGeometry(i * each / kTwipsPerPixel, kButtonTop, each / kTwipsPerPixel, kButtonHeight);
}

void RecordNavigatorBar::closeScreen() {
    // Walks up to the nearest MDI child window. Only when there is none is the top-level window
    // closed.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    }
    window()->close();
}

std::optional<NavigatorQueryChoice> RecordNavigatorBar::runQueryList(const NavigatorQuery& query) {
    RecordQueryList list(nav_.C_RS().db(), this);
    list.Cur_WHERE = query.Cur_WHERE;
    list.Old_Where = query.Old_Where;
    list.F_Order = query.F_Order;
    list.mode = RecordQueryList::Mode::RaiseBrushCx;
    list.CXMC = query.CXMC;
    // Stays empty unless BrushCx fires, so a cancelled list returns nullopt. The lambda captures
    // locals by reference, which works only because it can fire only inside exec().
    std::optional<NavigatorQueryChoice> choice;
    connect(&list, &RecordQueryList::BrushCx, this, [&] {
        // Reads the possibly narrowed Cur_WHERE and the 1-based record number, which is 0 when no
        // row is current.
        choice = NavigatorQueryChoice{list.Cur_WHERE, list.selectedRow()};
    });
    list.load();
    list.exec();
    return choice;
}

}  // namespace jinlv
