/*
 * Runs the keyboard-driven till. The constructor builds the widgets, loads rights, counter
 * settings, currencies and colours, starts an empty receipt and starts a one-second clock. Key
 * presses in the input, colour and size boxes and in the two pick lists reach eventFilter, which
 * routes them to inputKey, colourKey, sizeKey or listKey. A goods code entered with Enter leads
 * through colour, then size, to addLine. Keypad + opens the payment display; when it is confirmed,
 * complete stores the receipt, prints it or saves it as a PDF, and starts a new one. Every figure
 * lives in receipt_, and refresh repaints the grid and labels from it after each change.
 */
#include "pos/ui/TillWindow.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "masterdata/ui/GoodsCatalogueDialog.h"
#include "output/ui/InstalledPrinters.h"
#include "pos/ReceiptCompletion.h"
#include "pos/ReceiptDestination.h"
#include "pos/ReceiptPainter.h"
#include "pos/ui/CounterSettingsDialog.h"
#include "pos/ui/PaymentDisplay.h"
#include "pos/ui/ReceiptPrinting.h"
#include "pos/ui/TillKeyHelp.h"
#include "shell/ui/MessageBoxes.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/FileWriter.h"
#include "store/Numbering.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// Grid sizes below are given in these units and divided by this to get pixels. For example, the 款号
// column is 1500 / 15 × 1.4 = 140 pixels.
constexpr double kTwipsPerPixel = 15.0;

// Makes a named label at the given point size; the parent owns it.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int pointSize) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(pointSize);
    l->setFont(f);
    return l;
}

// Both the main Return key and the keypad Enter count.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The *, +, / and - shortcuts act only when typed on the numeric keypad, which this flag marks.
bool keypad(Qt::KeyboardModifiers m) {
    return m.testFlag(Qt::KeypadModifier);
}

}  // namespace

TillWindow::TillWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), catalogue_(session.db()) {
    setObjectName(u"FrmXs_Pos"_qs);
    setWindowTitle(tr("零售窗口"));
    setProperty("openMaximized", true);
    // A public member, so receipts can be sent another way by replacing it before a receipt
    // completes.
    printer = PrintReceipt;
    // A receipts folder under the data directory. It is created only when a PDF receipt is
    // written.
    receiptFolder = QDir(session.options().dataDir).filePath(u"receipts"_qs);
    buildWidgets();

    // Start: rights, settings, grid header, date, first currency, then a new receipt. The counter settings
    // are read afresh, so a change made since login (in the F2 dialog, or on another PC) shows from this
    // opening.
    rights_ = PosRights::load(session.db(), session.context.OperatorName);
    session.posSettingsRows.load(session.db());
    settings_ = ReceiptSettings::from(session.posSettingsRows);
    // An empty 标题 setting falls back to the built-in title. The shadow label copies whichever text
    // results.
    const QString caption = session.posSettingsRows.text(u"标题"_qs);
    title_->setText(caption.isEmpty() ? tr("岚岫2000商用POS系统") : caption);
    titleShadow_->setText(title_->text());
    // Only the clock label is updated by the timer; the date is set once here.
    date_->setText(QLocale().toString(session_.clock.today(), QLocale::LongFormat));
    currencies_ = catalogue_.currencies();
    colours_ = catalogue_.colours();
    // This must come after currencies_ is loaded, because newReceipt takes the first currency.
    // tick fills the clock now rather than waiting for the timer's first timeout a second later.
    newReceipt();
    tick();
    timer_ = new QTimer(this);
    timer_->setObjectName(u"Timer1"_qs);
    connect(timer_, &QTimer::timeout, this, &TillWindow::tick);
    timer_->start(1000);
}

// Creates every widget and sets the pointer members. It must run before newReceipt, refresh or
// tick touch them.
void TillWindow::buildWidgets() {
    auto* outer = new QVBoxLayout(this);

    // The title, drawn twice for its shadow.
    auto* titleBox = new QWidget(this);
    titleBox->setMinimumHeight(56);
    titleShadow_ = label(titleBox, u"Label_Title1"_qs, {}, 28);
    titleShadow_->setStyleSheet(u"color: #808080;"_qs);
    // The shadow is offset 3 pixels right and down. It is created first, so the title label
    // created after it is drawn on top.
    titleShadow_->move(3, 3);
    title_ = label(titleBox, u"Label_Title"_qs, {}, 28);
    title_->setStyleSheet(u"color: #000080;"_qs);
    title_->move(0, 0);
    // titleBox has no layout, so the labels keep the size they had when created empty. The
    // 900-pixel minimum widens them to fit the title text.
    titleShadow_->setMinimumWidth(900);
    title_->setMinimumWidth(900);
    outer->addWidget(titleBox);

    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    auto* left = new QVBoxLayout;
    middle->addLayout(left, 1);

    // The lines.
    grid_ = new QTableWidget(0, 9, this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->setHorizontalHeaderLabels({{},
                                      tr("款号"),
                                      tr("颜色"),
                                      tr("尺码"),
                                      tr("品名"),
                                      tr("数量"),
                                      tr("单价"),
                                      tr("折扣%"),
                                      tr("实收金额")});
    const int widths[] = {0, 1500, 1000, 1000, 2500, 600, 1000, 600, 1100};
    QFont gridFont = grid_->font();
    gridFont.setPointSize(14);
    grid_->setFont(gridFont);
    for (int c = 0; c < 9; ++c) grid_->setColumnWidth(c, int(widths[c] / kTwipsPerPixel * 1.4));
    grid_->setColumnHidden(0, true);
    grid_->verticalHeader()->setVisible(false);
    // 280 / 15 × 1.6 ≈ 29.9, truncated to 29 pixels per row. The header is at least 400 / 15 ≈ 26
    // pixels high.
    grid_->verticalHeader()->setDefaultSectionSize(int(280 / kTwipsPerPixel * 1.6));
    grid_->horizontalHeader()->setMinimumHeight(int(400 / kTwipsPerPixel));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid is read-only and never takes focus. A click only moves the receipt's selection,
    // repaints, and returns focus to the input box.
    grid_->setFocusPolicy(Qt::NoFocus);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) {
        receipt_.select(row);
        refresh();
        input_->setFocus();
    });
    left->addWidget(grid_, 1);

    // Input, colour and size.
    auto* entry = new QHBoxLayout;
    left->addLayout(entry);
    entry->addWidget(label(this, u"Label_Sr"_qs, tr("输入："), 16));
    auto box = [&](const QString& name, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        QFont f = e->font();
        f.setPointSize(18);
        e->setFont(f);
        e->setMinimumWidth(width);
        // Each box reports its keys to this window's eventFilter before the box sees them.
        e->installEventFilter(this);
        return e;
    };
    input_ = box(u"Text_Sr"_qs, 260);
    entry->addWidget(input_, 2);
    colourTick_ = new QCheckBox(tr("色码"), this);
    colourTick_->setObjectName(u"ChkYS"_qs);
    // Checked by default, so after a goods code focus goes to colour. When unchecked, focus goes
    // straight to size and the line gets no colour.
    colourTick_->setChecked(true);
    colourTick_->setFocusPolicy(Qt::NoFocus);
    entry->addWidget(colourTick_);
    colour_ = box(u"Text2"_qs, 120);
    entry->addWidget(colour_, 1);
    entry->addWidget(label(this, u"Label_CM"_qs, tr("尺码"), 16));
    size_ = box(u"Text3"_qs, 120);
    entry->addWidget(size_, 1);
    auto list = [&](const QString& name) {
        auto* l = new QListWidget(this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setPointSize(16);
        l->setFont(f);
        l->installEventFilter(this);
        // The lists start hidden and appear below the entry row only while a colour or size is
        // being picked from them.
        l->hide();
        left->addWidget(l);
        return l;
    };
    colourList_ = list(u"List2"_qs);
    sizeList_ = list(u"List3"_qs);

    // The key labels; only the exit button acts, and only when clicked.
    auto* keys = new QVBoxLayout;
    middle->addLayout(keys);
    const char* captions[] = {"F2   提示",     "F5   选择商品", "F6   贵宾卡",   "F7   删除商品",
                              "F8   作废单据", "F9   单项折扣", "F10  整单折扣", "F11  购货/退货",
                              "F12  付款币种", "*    数量",     "+    付款",     "/    营业员",
                              "↑↓  移动",      "回车 商品编号", "Esc   退出  "};
    for (int i = 0; i < 15; ++i) {
        auto* b = new QPushButton(tr(captions[i]), this);
        b->setObjectName(u"Command1_%1"_qs.arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        QFont f = b->font();
        f.setPointSize(13);
        b->setFont(f);
        keys->addWidget(b);
        // Index 14 is the Esc caption. It closes the MDI subwindow holding the till when there is
        // one, otherwise the widget itself.
        if (i == 14)
            connect(b, &QPushButton::clicked, this, [this] {
                if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                    sub->close();
                else
                    close();
            });
    }
    keys->addStretch();

    // The state labels.
    auto* state = new QGridLayout;
    outer->addLayout(state);
    int col = 0;
    // Puts a caption at the given row in column col and its value label in col + 1, and stores the
    // value label through the reference. col is changed between groups to move to the next column
    // pair.
    auto pair = [&](int row, const QString& caption, QLabel*& value, const QString& name, int size = 16) {
        state->addWidget(label(this, name + u"_Caption"_qs, caption, 14), row, col);
        value = label(this, name, {}, size);
        state->addWidget(value, row, col + 1);
    };
    pair(0, tr("收银员："), cashier_, u"Label_Sky"_qs);
    pair(1, tr("营业员："), salespersonCode_, u"Label_GZBH"_qs);
    pair(2, tr("姓名："), salespersonName_, u"Label_YYY"_qs);
    pair(3, tr("单号："), number_, u"Label_Xsdh"_qs);
    col = 2;
    pair(0, tr("状态："), mode_, u"Label_XSBZ"_qs, 20);
    pair(1, tr("贵宾卡："), card_, u"Label_Card"_qs);
    pair(2, tr("币种："), currencyName_, u"Label_FKBZ"_qs);
    pair(3, tr("汇率："), currencyRate_, u"Label_HL"_qs);
    col = 4;
    pair(0, tr("数量："), quantity_, u"Label_SL"_qs, 18);
    pair(1, tr("金额合计"), gross_, u"Label_XJJE"_qs, 18);
    pair(2, tr("折让金额"), discount_, u"Label_ZK"_qs, 18);
    col = 6;
    pair(0, tr("付款："), paid_, u"Label_FKJE"_qs, 18);
    pair(1, tr("找赎："), change_, u"Label_ZLJE"_qs, 18);
    date_ = label(this, u"LDate"_qs, {}, 14);
    clock_ = label(this, u"mTime"_qs, {}, 14);
    state->addWidget(date_, 2, 6);
    state->addWidget(clock_, 2, 7);
    // The ￥ sign and the net total each span all four rows, in columns 8 and 9.
    state->addWidget(label(this, u"Label_Yen"_qs, tr("￥"), 40), 0, 8, 4, 1);
    net_ = label(this, u"Label_ZJJE"_qs, {}, 48);
    state->addWidget(net_, 0, 9, 4, 1);
    status_ = label(this, u"StatusLine"_qs, {}, 12);
    outer->addWidget(status_);
}

void TillWindow::tick() {
    // The h:m:s format has no zero padding, so 09:05:07 shows as 9:5:7. The label is set only when
    // the text changes.
    const QString now = QTime::currentTime().toString(u"h:m:s"_qs);
    if (clock_->text() != now) clock_->setText(now);
}

// Replaces receipt_ with an empty receipt and selects the first currency, or none (currency_ -1)
// when there are no currencies. It shows PeekNumber's result for XS as the receipt number, zeroes
// paid and change, forgets the looked-up goods, repaints and clears the input.
void TillWindow::newReceipt() {
    const QString currencyCode = receipt_.currencyCode;
    receipt_ = PosReceipt();
    currency_ = currencies_.isEmpty() ? -1 : 0;
    if (currency_ >= 0) {
        receipt_.currencyCode = currencies_[0].HBDM;
        receipt_.currencyName = currencies_[0].HBMC;
        receipt_.currencyRate = currencies_[0].HL;
    }
    (void)currencyCode;
    cashier_->setText(session_.context.OperatorName);
    number_->setText(PeekNumber(session_.db(), u"XS"_qs));
    paid_->setText(FormatMoney(0, session_.context.AmountDecimals));
    change_->setText(FormatMoney(0, session_.context.AmountDecimals));
    goods_.reset();
    refresh();
    clearInput();
}

// Rebuilds the grid and every state label from receipt_. Existing grid items are reused and items
// for new rows are created. setRowCount drops rows beyond the line count, so a removed line
// disappears.
void TillWindow::refresh() {
    const int decimals = session_.context.AmountDecimals;
    const QVector<PosLine>& lines = receipt_.lines();
    grid_->setRowCount(lines.size());
    // On a return receipt every line shows in red, and the mode, gross, net and quantity labels
    // turn dark red below.
    const QColor ink = receipt_.isReturn() ? QColor(255, 0, 0) : QColor(Qt::black);
    for (int r = 0; r < lines.size(); ++r) {
        const PosLine& l = lines[r];
        const QStringList cells = {QString(),
                                   l.SPBH,
                                   l.SPYS,
                                   l.SPGG,
                                   l.PartName,
                                   QString::number(l.quantity),
                                   FormatMoney(QVariant::fromValue(l.price), decimals),
                                   l.discount.toPlainText(0),
                                   FormatMoney(QVariant::fromValue(l.amount()), decimals)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = grid_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(r, c, item);
            }
            item->setText(cells[c]);
            item->setForeground(ink);
            // Columns 5 to 8 (quantity, price, discount, amount) are right-aligned.
            if (c >= 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // A negative selection means no line, so the grid's highlight is cleared.
    if (receipt_.selected() >= 0) {
        grid_->selectRow(receipt_.selected());
        grid_->scrollToItem(grid_->item(receipt_.selected(), 1));
    } else {
        grid_->clearSelection();
    }
    quantity_->setText(QString::number(receipt_.totalQuantity()));
    gross_->setText(FormatMoney(QVariant::fromValue(receipt_.gross()), decimals));
    discount_->setText(FormatMoney(QVariant::fromValue(receipt_.discountAmount()), decimals));
    net_->setText(FormatMoney(QVariant::fromValue(receipt_.net()), decimals));
    mode_->setText(receipt_.isReturn() ? tr("退货") : tr("销售"));
    const QString labelInk = receipt_.isReturn() ? u"color: rgb(192, 0, 0);"_qs : u"color: black;"_qs;
    for (QLabel* l : {mode_, gross_, net_, quantity_}) l->setStyleSheet(labelInk);
    salespersonCode_->setText(receipt_.salespersonCode);
    salespersonName_->setText(receipt_.salespersonName);
    card_->setText(receipt_.card);
    currencyName_->setText(receipt_.currencyName);
    // With no currency the rate is left blank rather than showing the empty receipt's rate.
    currencyRate_->setText(currency_ >= 0 ? QString::number(receipt_.currencyRate) : QString());
}

void TillWindow::clearInput() {
    input_->clear();
    input_->setFocus();
}

// Shows the no-right message when the right is false. Callers run the action only on true.
bool TillWindow::allowed(bool right) {
    if (right) return true;
    ShowMessage(this, NoticeIcon::Information, tr("用户无此权限"));
    return false;
}

// Only key presses are handled. Every key in the input box goes to inputKey, whose result decides
// whether the box still receives it. The colour and size boxes and the lists are intercepted only
// for Enter and keypad minus, so typing and the lists' arrow keys work as usual.
bool TillWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == input_) return inputKey(key->key(), key->modifiers());
    if (watched == colour_ &&
        (isEnter(key->key()) || (key->key() == Qt::Key_Minus && keypad(key->modifiers())))) {
        colourKey(key->key(), key->modifiers());
        return true;
    }
    if (watched == size_ &&
        (isEnter(key->key()) || (key->key() == Qt::Key_Minus && keypad(key->modifiers())))) {
        sizeKey(key->key(), key->modifiers());
        return true;
    }
    if ((watched == colourList_ || watched == sizeList_) &&
        (isEnter(key->key()) || (key->key() == Qt::Key_Minus && keypad(key->modifiers())))) {
        listKey(static_cast<QListWidget*>(watched), key->key(), key->modifiers());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key was consumed, so the box does not insert it. The *, +, / and - keys
// typed off the keypad return false and are entered as characters, and unlisted keys reach the box
// through default. Every consumed key except Enter falls through to a refresh and a refocus.
bool TillWindow::inputKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool pad = keypad(modifiers);
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            lookUpGoods();
            return true;
        case Qt::Key_Asterisk:
            if (!pad) return false;
            // The typed text is parsed as money, rounded to zero decimals, and its units divided
            // by Money::kScale give the whole quantity for the selected line.
            receipt_.setQuantity(ParseMoney(input_->text()).rounded(0).units() / Money::kScale);
            break;
        case Qt::Key_Plus:
            if (!pad) return false;
            pay();
            break;
        case Qt::Key_Slash:
            if (!pad) return false;
            if (allowed(rights_.salesperson)) salesperson();
            input_->clear();
            break;
        case Qt::Key_Minus:
            if (!pad) return false;
            break;  // does nothing in the input box
        case Qt::Key_Up:
            receipt_.selectUp();
            break;
        case Qt::Key_Down:
            receipt_.selectLast();
            break;
        // F2 opens the counter settings and then the key help, one after the other.
        case Qt::Key_F2:
            openSettings();
            break;
        case Qt::Key_F5:
            pickGoods();
            break;
        case Qt::Key_F6:
            // The input text is taken as the card code, so the code must be typed before F6.
            vipCard();
            break;
        case Qt::Key_F7:
            receipt_.removeSelected();
            break;
        case Qt::Key_F8:
            newReceipt();
            break;
        case Qt::Key_F9:
            if (allowed(rights_.discount)) receipt_.setLineDiscount(ParseMoney(input_->text()));
            input_->clear();
            break;
        case Qt::Key_F10:
            if (allowed(rights_.discount)) receipt_.setAllDiscounts(ParseMoney(input_->text()));
            input_->clear();
            break;
        case Qt::Key_F11:
            if (allowed(rights_.returns)) receipt_.toggleMode();
            break;
        case Qt::Key_F12:
            if (allowed(rights_.currency)) nextCurrency();
            break;
        case Qt::Key_F1:
        case Qt::Key_F3:
        case Qt::Key_F4:
        case Qt::Key_Escape:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        default:
            return false;
    }
    // Only * clears here. The / , F9 and F10 branches and pay clear in their own code, and the
    // other keys leave the text in place for the next key.
    if (key == Qt::Key_Asterisk) input_->clear();
    refresh();
    input_->setFocus();
    return true;
}

// Empty input does nothing. A found code is kept in goods_, the sizes of its SPLB group are
// loaded, and focus moves to colour or size according to the tick box. The code stays in the input
// box.
void TillWindow::lookUpGoods() {
    const QString code = input_->text().trimmed();
    if (code.isEmpty()) return;
    goods_ = catalogue_.goods(code);
    if (!goods_) {
        ShowMessage(this, NoticeIcon::Information, tr("无此商品编号，请重新录入"));
        clearInput();
        return;
    }
    sizes_ = catalogue_.sizes(goods_->SPLB);
    colour_->clear();
    size_->clear();
    (colourTick_->isChecked() ? colour_ : size_)->setFocus();
}

void TillWindow::colourKey(int key, Qt::KeyboardModifiers modifiers) {
    // eventFilter passes keypad minus here as well; in the colour box it is swallowed with no
    // effect.
    if (key == Qt::Key_Minus && keypad(modifiers)) return;
    // An empty match means the typed text picks no colour. The full colour list then opens with
    // its first row current.
    const QString found = PosCatalogue::match(colours_, colour_->text().trimmed());
    if (!found.isEmpty()) {
        colourChosen(found);
        return;
    }
    colourList_->clear();
    colourList_->addItems(colours_);
    colourList_->setCurrentRow(0);
    colourList_->show();
    colourList_->setFocus();
}

void TillWindow::colourChosen(const QString& colour) {
    colour_->setText(colour);
    size_->setFocus();
}

// A matched size adds the line at once. Otherwise the sizes of the goods' group are listed for
// picking.
void TillWindow::sizeKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Minus && keypad(modifiers)) return;
    const QString found = PosCatalogue::match(sizes_, size_->text().trimmed());
    if (!found.isEmpty()) {
        addLine(found);
        return;
    }
    sizeList_->clear();
    sizeList_->addItems(sizes_);
    sizeList_->setCurrentRow(0);
    sizeList_->show();
    sizeList_->setFocus();
}

// The list hides on either key. Keypad minus backs out by clearing and refocusing the box. Enter
// takes the current row; with no current row, as with an empty size list, focus returns to the
// box. A colour pick moves on to size, and a size pick adds the line.
void TillWindow::listKey(QListWidget* list, int key, Qt::KeyboardModifiers modifiers) {
    QLineEdit* box = list == colourList_ ? colour_ : size_;
    list->hide();
    if (key == Qt::Key_Minus && keypad(modifiers)) {
        box->clear();
        box->setFocus();
        return;
    }
    const QString chosen = list->currentItem() ? list->currentItem()->text() : QString();
    if (chosen.isEmpty()) {
        box->setFocus();
        return;
    }
    if (list == colourList_)
        colourChosen(chosen);
    else
        addLine(chosen);
}

// Looks the goods up again by the kept PartNumber, so the line takes the current name and JG1
// price. A failed lookup shows the not-found message and clears the input.
void TillWindow::addLine(const QString& size) {
    const QString code = goods_ ? goods_->PartNumber : QString();
    const std::optional<PosGoods> fresh = catalogue_.goods(code);
    if (!fresh) {
        ShowMessage(this, NoticeIcon::Information, tr("无此商品编号，请重新录入"));
        clearInput();
        return;
    }
    // With the tick off the line gets no colour, whatever the colour box holds.
    const QString colour = colourTick_->isChecked() ? colour_->text() : QString();
    receipt_.addPiece(fresh->PartNumber, fresh->PartName, colour, size, fresh->JG1);
    colour_->clear();
    size_->clear();
    refresh();
    clearInput();
}

// Refuses an empty receipt. Otherwise receipt_.payment turns the typed amount into due, paid and
// change, which show on the till and on the modal PaymentDisplay. The receipt is completed only
// when the display emitted JSLSD and Bo_JS is true, that is when it closed on Enter. Any other key
// leaves the receipt open.
void TillWindow::pay() {
    if (receipt_.isEmpty()) {
        ShowMessage(this, NoticeIcon::Information, tr("请先输入商品编号"));
        input_->clear();
        return;
    }
    const Money typed = ParseMoney(input_->text());
    const PosReceipt::Payment p = receipt_.payment(typed);
    const int decimals = session_.context.AmountDecimals;
    paid_->setText(FormatMoney(QVariant::fromValue(p.paid), decimals));
    change_->setText(FormatMoney(QVariant::fromValue(p.change), decimals));
    // receipt_.paid keeps the amount as typed, not p.paid.
    receipt_.paid = typed;
    PaymentDisplay PShow(p.due, p.paid, p.change, decimals, this);
    bool confirmed = false;
    // The connection goes when PShow is destroyed at the end of this function, while confirmed is
    // still in scope.
    connect(&PShow, &PaymentDisplay::JSLSD, this, [&confirmed] { confirmed = true; });
    PShow.exec();
    input_->clear();
    if (confirmed && PShow.Bo_JS) complete();
}

// Stores the receipt through ReceiptCompletion with the operator and today's date. When nothing is
// stored, the message shows as a warning if busy and as critical otherwise, and the number label
// is peeked again. When the receipt is stored, its number is shown and the receipt is laid out
// with the current time and the settings read at opening. It is printed only if the operator has
// the printing right, and a new receipt follows either way.
void TillWindow::complete() {
    const CompletionResult result =
        ReceiptCompletion(session_.db())
            .complete(receipt_, session_.context.OperatorName, session_.clock.today());
    if (!result.stored) {
        // Nothing was stored; the receipt stays on screen for another try.
        ShowMessage(this, result.busy ? NoticeIcon::Warning : NoticeIcon::Critical, result.message);
        number_->setText(PeekNumber(session_.db(), u"XS"_qs));
        input_->setFocus();
        return;
    }
    number_->setText(result.number);
    // The layout must be made before newReceipt empties receipt_. lastLayout_ keeps it for
    // printing and for lastReceipt().
    lastLayout_ = LayOutReceipt(receipt_, result.number, session_.context.OperatorName, session_.clock.now(),
                                settings_, session_.context.AmountDecimals);
    if (rights_.printing) printReceipt(result.number);
    newReceipt();
}

// ReceiptDestination chooses from the counter settings, given the installed printer names and the
// default name. A non-empty name goes to the printer member. An empty result writes a PDF named
// after the receipt number in receiptFolder instead. Either way a failure also shows as a message,
// and the status line tells the outcome.
void TillWindow::printReceipt(const QString& number) {
    const InstalledPrinters installed = ListInstalledPrinters();
    const QString printerName =
        ReceiptDestination::from(session_.posSettingsRows).printerOn(installed.names, installed.defaultName);
    if (!printerName.isEmpty()) {
        const Outcome o = printer(lastLayout_, printerName);
        if (!o) ShowMessage(this, o.icon(), o.text());
        status_->setText(o ? tr("小票已打印：%1").arg(printerName) : o.text());
        return;
    }
    const QString pdf = QDir(receiptFolder).filePath(number + u".pdf"_qs);
    (void)FileWriter::makeFolder(receiptFolder);  // told by the write below
    const Outcome o = WriteReceiptPdf(lastLayout_, pdf);
    if (!o) ShowMessage(this, o.icon(), o.text());
    status_->setText(o ? tr("小票已保存到：%1").arg(QDir::toNativeSeparators(pdf)) : o.text());
}

// Takes the input text as a customer code. An unknown code shows a message and clears the card.
// For a known code the cashier checks the code and name, and answering no clears the card. The
// input is cleared either way, and inputKey repaints afterwards.
void TillWindow::vipCard() {
    const QString code = input_->text().trimmed();
    const std::optional<PosPerson> c = catalogue_.customer(code);
    if (!c) {
        ShowMessage(this, NoticeIcon::Information, tr("此客户尚未登记 !!!"));
        receipt_.card.clear();
    } else {
        const QString text = tr("请核对号码：") + u'\n' + tr("      编号：") + c->code + u'\n' +
                             tr("      姓名：") + c->name + u'\n';
        receipt_.card = AskYesNo(this, text) ? c->code : QString();
    }
    input_->clear();
}

void TillWindow::salesperson() {
    const std::optional<PosPerson> p = catalogue_.salesperson(input_->text().trimmed());
    // An unknown code clears both the code and the name, with no message.
    receipt_.salespersonCode = p ? p->code : QString();
    receipt_.salespersonName = p ? p->name : QString();
}

// Steps through the currencies in order and wraps; with 3 currencies, index 2 goes back to 0. The
// receipt takes the new code, name and rate.
void TillWindow::nextCurrency() {
    if (currencies_.isEmpty()) return;
    currency_ = (currency_ + 1) % currencies_.size();
    receipt_.currencyCode = currencies_[currency_].HBDM;
    receipt_.currencyName = currencies_[currency_].HBMC;
    receipt_.currencyRate = currencies_[currency_].HL;
}

void TillWindow::pickGoods() {
    GoodsCatalogueDialog picker(session_.db(), this);
    const QVector<PickRow> rows = picker.choose();
    // The chosen goods code goes into the input box, ready for Enter.
    if (!rows.isEmpty()) input_->setText(rows.last().code);
}

void TillWindow::openSettings() {
    // Changed settings show from the next opening of the till.
    CounterSettingsDialog settings(session_.db(), this);
    settings.exec();
    // The key help opens after the settings dialog closes, however it was closed.
    TillKeyHelp help(this);
    help.exec();
}

}  // namespace jinlv
