/*
 * Builds the goods catalogue dialog: search conditions and a goods table backed by GoodsListModel,
 * with a stock grid and a pick grid beside them. search() refills the model through SearchGoods. A
 * click on a goods row fills the stock grid through showStockOf. A pick row is added by a double
 * click on a goods row, by a double click on a stock row (with its location), or by Space in the
 * goods table. A double click removes a pick row. Only the pick quantity is editable:
 * QuantityDelegate writes each keystroke into the cell, normalised by PickQuantity. choose() runs
 * the dialog and pickRows() reads the pick grid back. The constructor loads the categories and
 * runs a first search.
 */
#include "masterdata/ui/GoodsCatalogueDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "masterdata/ui/GoodsListModel.h"
#include "store/AmountDecimals.h"
#include "store/Database.h"
#include "store/Notice.h"
#include "store/Twips.h"

namespace jinlv {

namespace {

// The quantity column of the pick grid, used both for the delegate and for click handling.
constexpr int kQuantityColumn = 4;

// A double click on the edit box: the first click of it opened the box over the quantity, so the second
// arrives at the box rather than at the pick list.
class DoubleClickWatcher : public QObject {
public:
    // Parented to the box, so the watcher is deleted together with the box.
    DoubleClickWatcher(QWidget* box, std::function<void()> action)
        : QObject(box), action_(std::move(action)) {
        box->installEventFilter(this);
    }

protected:
    // Any other event passes on; a double click runs the action and is consumed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

// The edit box over a pick row's quantity: the value fully selected, every change written into the cell. A
// double click on it removes the pick row, as on any other cell of the row.
class QuantityDelegate : public QStyledItemDelegate {
public:
    QuantityDelegate(std::function<void(int row)> removeRow, QObject* parent)
        : QStyledItemDelegate(parent), removeRow_(std::move(removeRow)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(u"Text3"_qs);
        // Committing on every edit keeps the cell up to date, so the quantity is already stored
        // however the box later closes.
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit] { const_cast<QuantityDelegate*>(this)->commitData(edit); });
        // A persistent index follows the row if others are removed first, and becomes invalid if
        // that row itself is gone.
        const QPersistentModelIndex row(index);
        new DoubleClickWatcher(edit, [this, row] {
            // After the event: the row's removal also removes the box that received it.
            QTimer::singleShot(0, this, [this, row] {
                if (row.isValid()) removeRow_(row.row());
            });
        });
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        // The cell's text goes through PickQuantity before it is shown, and all of it is selected
        // so typing replaces it.
        edit->setText(QString::number(PickQuantity(index.data().toString())));
        edit->selectAll();
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // The same normalisation on the way back, so the cell only ever holds PickQuantity's form.
        model->setData(index, QString::number(PickQuantity(static_cast<QLineEdit*>(editor)->text())));
    }

private:
    std::function<void(int row)> removeRow_;
};

}  // namespace

GoodsCatalogueDialog::GoodsCatalogueDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName(u"FrmListSp"_qs);
    setWindowTitle(tr("货品目录"));

    model_ = new GoodsListModel(this);
    goods_ = new QTableView(this);
    goods_->setObjectName(u"MSFlexGrid1"_qs);
    goods_->setModel(model_);
    goods_->horizontalHeader()->hide();
    goods_->verticalHeader()->hide();
    // Rows keep a fixed height.
    goods_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    goods_->setSelectionBehavior(QAbstractItemView::SelectRows);
    goods_->setSelectionMode(QAbstractItemView::SingleSelection);
    goods_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are in twips, integer-divided by kTwipsPerPixel; column 0 gets no width and is
    // hidden.
    const QList<int> goodsWidths{0, 1400, 2000, 400, 1100, 1100};
    for (int c = 0; c < goodsWidths.size(); ++c) goods_->setColumnWidth(c, goodsWidths[c] / kTwipsPerPixel);
    goods_->setColumnHidden(0, true);
    // Watched for Space, which picks the current row in eventFilter.
    goods_->installEventFilter(this);
    // A single click only shows stock; a double click picks the goods with no location.
    connect(goods_, &QTableView::clicked, this, [this](const QModelIndex& i) { showStockOf(i.row()); });
    connect(goods_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { pickGoods(i.row()); });

    stock_ = new QTableWidget(0, 5, this);
    stock_->setObjectName(u"MSFlexGrid2"_qs);
    setUpGrid(stock_, {0, 1200, 1200, 1000, 1000});
    stock_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Picks the current goods row with the location from column 1 of the stock row, which holds
    // HWMC. Nothing happens if there is no current goods row or that cell is empty.
    connect(stock_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QModelIndex current = goods_->currentIndex();
        if (current.isValid() && stock_->item(row, 1)) pickGoods(current.row(), stock_->item(row, 1)->text());
    });

    picks_ = new QTableWidget(0, 5, this);
    picks_->setObjectName(u"MSFlexGrid3"_qs);
    setUpGrid(picks_, {0, 1200, 1200, 1000, 1000});
    // The delegate is parented to the grid and serves only the quantity column.
    picks_->setItemDelegateForColumn(kQuantityColumn,
                                     new QuantityDelegate([this](int row) { removePick(row); }, picks_));
    // No trigger opens an editor; the click handler below calls editItem, which opens one anyway,
    // and only quantity items are editable.
    picks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(picks_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == kQuantityColumn)
            picks_->editItem(picks_->item(row, column));
        else
            picks_->selectRow(row);
    });
    // On the quantity column this second click reaches the open box instead, where
    // DoubleClickWatcher removes the row.
    connect(picks_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { removePick(row); });
    // The edit box goes when the list scrolls.
    connect(picks_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        QWidget* focused = QApplication::focusWidget();
        if (focused && picks_->viewport()->isAncestorOf(focused)) picks_->setFocus();
    });

    code_ = new QLineEdit(this);
    code_->setObjectName(u"Text1"_qs);
    name_ = new QLineEdit(this);
    name_->setObjectName(u"Text2"_qs);
    // Both condition boxes are rewritten by AsBeginningPattern when they lose the focus.
    code_->installEventFilter(this);
    name_->installEventFilter(this);
    codeOrName_ = new QCheckBox(tr("或"), this);
    codeOrName_->setObjectName(u"Check1"_qs);
    goodsOrCategory_ = new QCheckBox(tr("或"), this);
    goodsOrCategory_->setObjectName(u"Check2"_qs);
    category_ = new QComboBox(this);
    category_->setObjectName(u"Combo1"_qs);

    auto* searchButton = new QPushButton(tr("搜索 (&S)"), this);
    searchButton->setObjectName(u"Command1"_qs);
    auto* okButton = new QPushButton(tr("确定 (&O)"), this);
    okButton->setObjectName(u"Command2"_qs);
    auto* cancelButton = new QPushButton(tr("取消 (&C)"), this);
    cancelButton->setObjectName(u"Command3"_qs);
    connect(searchButton, &QPushButton::clicked, this, &GoodsCatalogueDialog::search);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* conditions = new QGridLayout;
    conditions->addWidget(new QLabel(tr("存货编号"), this), 0, 0);
    conditions->addWidget(code_, 0, 1);
    conditions->addWidget(codeOrName_, 0, 2);
    conditions->addWidget(new QLabel(tr("存货名称"), this), 1, 0);
    conditions->addWidget(name_, 1, 1);
    conditions->addWidget(goodsOrCategory_, 1, 2);
    conditions->addWidget(new QLabel(tr("    类别"), this), 2, 0);
    conditions->addWidget(category_, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(searchButton);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* top = new QHBoxLayout;
    top->addLayout(conditions);
    top->addLayout(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("货位          颜色       规格           库存"), this));
    right->addWidget(stock_);
    right->addWidget(new QLabel(tr("存货编号       货位名称        货位          数量"), this));
    right->addWidget(picks_);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(
        new QLabel(tr("存货编号            存货名称       单位        单价      库存总量"), this));
    left->addWidget(goods_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
    resize(900, 520);

    // If the categories cannot be read, a warning is shown, the combo stays empty and the dialog
    // still opens.
    try {
        category_->addItems(GoodsCategories(db_));
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning, e.fullText());
    }
    category_->setCurrentIndex(0);
    // The catalogue opens already filled with the result of the initial conditions.
    search();
}

// Shared set-up of the stock and pick grids: no headers, whole-row selection, twip widths and
// hidden column 0.
void GoodsCatalogueDialog::setUpGrid(QTableWidget* grid, const QList<int>& widths) {
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < widths.size(); ++c) grid->setColumnWidth(c, widths[c] / kTwipsPerPixel);
    grid->setColumnHidden(0, true);
}

void GoodsCatalogueDialog::search() {
    // The search conditions are read straight from the boxes, the two "或" checks and the
    // category's current text.
    GoodsSearch s{code_->text(), name_->text(), codeOrName_->isChecked(), category_->currentText(),
                  goodsOrCategory_->isChecked()};
    try {
        model_->setRows(SearchGoods(db_, s), StoredAmountDecimals(db_));
    } catch (const DbError& e) {
        // A failed search empties the list rather than leaving the rows of the previous search.
        model_->setRows({}, 0);
        notify(NoticeIcon::Warning, e.fullText());
    }
    // Stock is cleared on every search. Setting the current index does not emit clicked, so the
    // stock stays empty until a row is clicked.
    stock_->setRowCount(0);
    // Column 1, because column 0 is hidden.
    if (model_->rowCount() > 0) goods_->setCurrentIndex(model_->index(0, 1));
}

void GoodsCatalogueDialog::showStockOf(int goodsRow) {
    // Cleared first, so an out-of-range row or a failed query leaves the stock grid empty.
    stock_->setRowCount(0);
    if (goodsRow < 0 || goodsRow >= model_->rowCount()) return;
    RowSet rows;
    try {
        rows = GoodsStock(db_, model_->rows().at(goodsRow).text(u"PartNumber"_qs));
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning, e.fullText());
        return;
    }
    stock_->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows.at(r);
        const QStringList cells{row.text(u"HWMC"_qs), row.text(u"SPYS"_qs), row.text(u"SPGG"_qs),
                                StockText(row.value(u"KYKC"_qs))};
        // Cells start at column 1, past the hidden column 0.
        for (int c = 0; c < cells.size(); ++c) stock_->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
    }
}

void GoodsCatalogueDialog::pickGoods(int goodsRow, const QString& location) {
    if (goodsRow < 0 || goodsRow >= model_->rowCount()) return;
    const Row& goods = model_->rows().at(goodsRow);
    // Always appends: picking the same goods twice gives two rows.
    const int row = picks_->rowCount();
    picks_->insertRow(row);
    // Column 0 and the quantity start empty; the location is empty unless picked from the stock
    // grid.
    const QStringList cells{QString(), goods.text(u"PartNumber"_qs), goods.text(u"PartName"_qs), location,
                            QString()};
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        // All cells but the quantity are read-only, so editItem opens a box only on the quantity.
        if (c != kQuantityColumn) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        picks_->setItem(row, c, item);
    }
}

void GoodsCatalogueDialog::removePick(int pickRow) {
    // Rows out of range are ignored.
    if (pickRow >= 0 && pickRow < picks_->rowCount()) picks_->removeRow(pickRow);
}

QVector<PickRow> GoodsCatalogueDialog::choose() {
    // A cancelled or closed dialog returns no rows, even if rows were picked.
    return exec() == QDialog::Accepted ? pickRows() : QVector<PickRow>{};
}

QVector<PickRow> GoodsCatalogueDialog::pickRows() const {
    QVector<PickRow> out;
    for (int r = 0; r < picks_->rowCount(); ++r) {
        // A missing cell reads as empty text.
        auto text = [&](int c) { return picks_->item(r, c) ? picks_->item(r, c)->text() : QString(); };
        // Each row gives code, name, location and the quantity normalised by PickQuantity.
        out << PickRow{text(1), text(2), text(3), PickQuantity(text(kQuantityColumn))};
    }
    return out;
}

bool GoodsCatalogueDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == code_ || watched == name_)) {
        auto* box = static_cast<QLineEdit*>(watched);
        // The rewrite happens on every focus-out, so the next search uses the rewritten text.
        box->setText(AsBeginningPattern(box->text()));
    }
    if (event->type() == QEvent::KeyPress && watched == goods_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Space picks the current row and moves to the next one, staying on the last. For example,
        // with three rows, Space on row 2 picks it and stays on row 2.
        const int row = goods_->currentIndex().row();
        if (row >= 0) {
            pickGoods(row);
            const int next = row + 1 < model_->rowCount() ? row + 1 : row;
            goods_->setCurrentIndex(model_->index(next, 1));
            showStockOf(next);
        }
        // Space is consumed even with no current row, so the table never gets it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace jinlv
