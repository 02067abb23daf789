/*
 * Shows every stored VIP card in a read-only grid and edits one card through seven text boxes and
 * a date box beneath it. Clicking a row or a navigation button copies that card from list_ into
 * the boxes. Add and change build a VipCard from the boxes, write it through cards_, and then
 * reload list_ and the grid from the store. Every write goes through written(), which shows a
 * refusal or a store failure and stops the step, so the grid is only reloaded after a successful
 * write. list_ and the grid rows keep the same order, so a grid row number is also an index into
 * list_.
 */
#include "pos/ui/VipCardWindow.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "output/PrintSelection.h"
#include "output/TemplatePath.h"
#include "output/ui/TemplatePrinting.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Database.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// Field names in the order of the boxes Text1…Text7, so kFields[i] names the field of boxes_[i]
// when its length limit is looked up.
const char* const kFields[] = {"Card", "Name", "SFZH", "LXDZ", "TEL", "YZBM", "JBRY"};

// A blank or all-space value becomes one space, so its grid cell is never empty; any other value
// is kept as given, untrimmed.
QString orSpace(const QString& s) {
    return s.trimmed().isEmpty() ? u" "_qs : s;
}

}  // namespace

VipCardWindow::VipCardWindow(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      cards_(session.db()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(u"Frmfzgbk"_qs);
    setWindowTitle(tr("贵宾卡管理"));
    setProperty("openMaximized", true);
    // The rights are read once here, for the current operator on "贵宾卡管理", and only decide which
    // buttons are enabled below.
    rights_ = Rights(session.db(), session.context.OperatorName, u"贵宾卡管理"_qs);

    auto* outer = new QVBoxLayout(this);
    auto* band = new QLabel(tr("贵宾卡管理"), this);
    band->setObjectName(u"UCGraphStone1"_qs);
    QFont bf = band->font();
    bf.setPointSize(20);
    bf.setBold(true);
    band->setFont(bf);
    outer->addWidget(band);

    // Nine columns: a hidden empty first column, then the card fields with the date in the eighth
    // place, matching the cells fillRow writes.
    grid_ = new QTableWidget(0, 9, this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->setHorizontalHeaderLabels({{},
                                      tr("卡号"),
                                      tr("姓名"),
                                      tr("身份证号码"),
                                      tr("联系地址"),
                                      tr("联系电话"),
                                      tr("邮政编码"),
                                      tr("填写日期"),
                                      tr("经办人")});
    // Each width is divided by 15 with integer division, so 1000 gives 66 pixels and 2500 gives
    // 166.
    const int widths[] = {0, 1000, 1000, 2500, 2500, 1500, 1000, 1000, 1000};
    for (int c = 0; c < 9; ++c) grid_->setColumnWidth(c, widths[c] / 15);
    grid_->setColumnHidden(0, true);
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only a click selects a card into the boxes; moving the current cell with the keyboard does
    // not call selectRow.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { selectRow(row); });
    outer->addWidget(grid_, 1);

    auto* form = new QGridLayout;
    outer->addLayout(form);
    const char* labels[] = {"卡号：",     "姓名：",     "身份证号码：", "联系地址：",
                            "联系电话：", "邮政编码：", "经办人："};
    // Box i goes to row i / 2 and column (i % 2) * 2 + 1, two boxes per row: box 0 (卡号) lands at
    // row 0 column 1 and box 6 (经办人) at row 3 column 1, which leaves row 3 column 3 for the date
    // box below.
    for (int i = 0; i < 7; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(u"Text%1"_qs.arg(i + 1));
        // The window filters each box's events so eventFilter can cut an over-long entry when the
        // focus leaves it.
        e->installEventFilter(this);
        form->addWidget(new QLabel(tr(labels[i]), this), i / 2, (i % 2) * 2);
        form->addWidget(e, i / 2, (i % 2) * 2 + 1);
        boxes_ << e;
    }
    date_ = new QDateEdit(session_.clock.today(), this);
    date_->setObjectName(u"UC_date1"_qs);
    date_->setDisplayFormat(u"yyyy/MM/dd"_qs);
    form->addWidget(new QLabel(tr("填写日期："), this), 3, 2);
    form->addWidget(date_, 3, 3);

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    const char* captions[] = {"(&T)首页", "(&U)上页", "(&N)下页", "(&L)末页", "(&A)增加",
                              "(&E)修改", "(&D)删除", "(&F)查询", "(&P)打印", "(&Q)退出"};
    for (int i = 0; i < 10; ++i) {
        auto* b = new QPushButton(tr(captions[i]), this);
        b->setObjectName(u"Command1_%1"_qs.arg(i));
        row->addWidget(b);
        buttons_ << b;
    }
    // Buttons 0 to 3 pass their index to navigate, which reads 0 as first, 1 as previous, 2 as
    // next and anything else as last.
    for (int i = 0; i < 4; ++i) connect(buttons_[i], &QPushButton::clicked, this, [this, i] { navigate(i); });
    connect(buttons_[4], &QPushButton::clicked, this, &VipCardWindow::add);
    connect(buttons_[5], &QPushButton::clicked, this, &VipCardWindow::change);
    connect(buttons_[6], &QPushButton::clicked, this, &VipCardWindow::remove);
    connect(buttons_[7], &QPushButton::clicked, this, &VipCardWindow::reload);
    connect(buttons_[8], &QPushButton::clicked, this, &VipCardWindow::printCard);
    // Inside an MDI area the sub-window frame is closed rather than only this widget, so no empty
    // frame stays open.
    connect(buttons_[9], &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    // Only add, change, delete and print follow the rights; navigation, query and exit stay
    // enabled for every operator.
    buttons_[4]->setEnabled(rights_.SecAdd);
    buttons_[5]->setEnabled(rights_.SecEdit);
    buttons_[6]->setEnabled(rights_.SecDel);
    buttons_[8]->setEnabled(rights_.SecPrint);

    // The grid is filled before the boxes are cleared, so the window opens showing every card and
    // empty fields dated today.
    reload();
    emptyFields(false);
}

VipCardWindow::~VipCardWindow() = default;

bool VipCardWindow::eventFilter(QObject* watched, QEvent* event) {
    // A box holding more than its limit is cut to it when it loses the focus.
    if (event->type() == QEvent::FocusOut) {
        // qobject_cast yields null for an object that is not a line edit, and indexOf then gives
        // -1, so only the seven boxes are cut.
        const int i = boxes_.indexOf(qobject_cast<QLineEdit*>(watched));
        if (i >= 0) {
            const int limit = VipCards::limit(QString::fromLatin1(kFields[i]));
            if (boxes_[i]->text().size() > limit) boxes_[i]->setText(boxes_[i]->text().left(limit));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VipCardWindow::fillRow(int row, const VipCard& c) {
    const QStringList cells = {QString(),       orSpace(c.Card),
                               orSpace(c.Name), orSpace(c.SFZH),
                               orSpace(c.LXDZ), orSpace(c.TEL),
                               orSpace(c.YZBM), c.RQ.isValid() ? c.RQ.toString(u"yyyy/MM/dd"_qs) : u" "_qs,
                               orSpace(c.JBRY)};
    // Existing items are reused, and new ones are made only for cells that have none, such as rows
    // added when reload grew the row count.
    for (int col = 0; col < cells.size(); ++col) {
        auto* item = grid_->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            grid_->setItem(row, col, item);
        }
        item->setText(cells[col]);
    }
}

void VipCardWindow::reload() {
    list_ = cards_.all();
    // The row count follows the list, dropping surplus rows and adding empty ones before fillRow
    // writes every row.
    grid_->setRowCount(list_.size());
    for (int r = 0; r < list_.size(); ++r) fillRow(r, list_[r]);
}

void VipCardWindow::emptyFields(bool keepCard) {
    // With keepCard the card number in box 0 survives, so after an add the number stays while the
    // rest is cleared; the date always goes back to today.
    for (int i = keepCard ? 1 : 0; i < boxes_.size(); ++i) boxes_[i]->clear();
    date_->setDate(session_.clock.today());
}

VipCard VipCardWindow::fields() const {
    // In this braced list the date sits between the postal code box and the operator box, which is
    // the order VipCard takes its members in.
    return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text(), boxes_[3]->text(),
            boxes_[4]->text(), boxes_[5]->text(), date_->date(),     boxes_[6]->text()};
}

void VipCardWindow::showCard(const VipCard& c) {
    const QString values[] = {c.Card, c.Name, c.SFZH, c.LXDZ, c.TEL, c.YZBM, c.JBRY};
    // Stored values are trimmed before they are shown, and an invalid stored date shows today
    // instead.
    for (int i = 0; i < 7; ++i) boxes_[i]->setText(values[i].trimmed());
    date_->setDate(c.RQ.isValid() ? c.RQ : session_.clock.today());
}

void VipCardWindow::selectRow(int row) {
    // Out-of-range rows, including -1 when nothing is current, are ignored and leave the boxes as
    // they are.
    if (row < 0 || row >= list_.size()) return;
    grid_->selectRow(row);
    showCard(list_[row]);
}

void VipCardWindow::navigate(int button) {
    if (list_.isEmpty()) return;
    // currentRow() is -1 when no row is current; previous then gives max(0, -2) = 0 and next gives
    // min(n - 1, 0) = 0, so both land on the first card.
    const int current = grid_->currentRow();
    int row = 0;
    switch (button) {
        case 0:
            row = 0;
            break;
        case 1:
            row = std::max(0, current - 1);
            break;
        case 2:
            row = std::min(int(list_.size()) - 1, current + 1);
            break;
        default:
            row = list_.size() - 1;
            break;
    }
    selectRow(row);
    // All four navigation buttons are enabled again first. Only a jump to the first or last card
    // disables the two buttons pointing past that end; previous and next disable none, even when
    // they reach an end.
    for (int i = 0; i < 4; ++i) buttons_[i]->setEnabled(true);
    if (button == 0) buttons_[0]->setEnabled(false), buttons_[1]->setEnabled(false);
    if (button == 3) buttons_[2]->setEnabled(false), buttons_[3]->setEnabled(false);
}

bool VipCardWindow::written(const std::function<Outcome()>& write) {
    try {
        // A refusal returned by the write is shown with its own icon and text, and a DbError is
        // shown as critical; exceptions of other types are not caught here.
        if (Outcome o = write(); !o) {
            ShowMessage(this, o.icon(), o.text());
            return false;
        }
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Critical, e.fullText());
        return false;
    }
    return true;
}

void VipCardWindow::add() {
    const VipCard card = fields();
    if (!written([&] { return cards_.add(card); })) return;
    reload();
    emptyFields(true);
}

void VipCardWindow::change() {
    const VipCard card = fields();
    if (!written([&] { return cards_.change(card); })) return;
    reload();
    // The changed card is found again by its trimmed number, cut to the stored length because the
    // store may have cut a longer entry; with duplicates, the last match stays selected.
    for (int r = 0; r < list_.size(); ++r)
        if (list_[r].Card.trimmed() == card.Card.trimmed().left(VipCards::limit(u"Card"_qs))) selectRow(r);
}

void VipCardWindow::remove() {
    // Deletion takes the grid's current row, not the card number in the boxes, so the card deleted
    // is the one selected in the grid.
    const int row = grid_->currentRow();
    if (row < 0 || row >= list_.size()) return;
    if (!written([&] {
            cards_.remove(list_[row].Card);
            // The delete itself returns no refusal, so only a DbError thrown from it stops the
            // step.
            return Outcome::done();
        }))
        return;
    reload();
    emptyFields(false);
    if (!list_.isEmpty()) {
        // The same position stays current, moved up when it was the last: deleting index 4 of five
        // cards leaves four and selects index 3. The boxes were cleared just before and are not
        // filled from that row.
        grid_->setCurrentCell(std::min(row, int(list_.size()) - 1), 1);
        grid_->selectRow(std::min(row, int(list_.size()) - 1));
    }
}

void VipCardWindow::printCard() {
    // The card shown in the fields, as it is stored (a number longer than the field was cut when stored).
    const QString card = boxes_[0]->text().trimmed().left(VipCards::limit(u"Card"_qs));
    if (card.isEmpty()) {
        ShowMessage(this, NoticeIcon::Information, tr("卡号不能为空"));
        return;
    }
    // The selection limits the template to this one card number, and every print from this window
    // goes to the same printer_ object.
    PrintFixedTemplate(this, session_, kVipCardTemplate, VipCardSelection(card), TemplateDestination::Printer,
                       printer_.get());
}

}  // namespace jinlv
