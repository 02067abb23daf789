/*
 * A modal dialog showing a RecordQuery through a RecordQueryModel in a read-only, single-selection
 * grid. load() opens the named query, fills the sort-field combo from its headers and calls
 * refill(), which fetches rows for Cur_WHERE and F_Order. Sorting and narrowing through the
 * ConditionBuilder work on the same query. Every change to the query's rows is bracketed by
 * beginChange/endChange so the view resets. A click, Enter on the grid or OK ends in chooseRow or
 * confirm, which act according to mode.
 */
#include "docframe/ui/RecordQueryList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "docframe/ui/ConditionBuilder.h"
#include "docframe/ui/RecordQueryModel.h"
#include "store/Database.h"
#include "store/Notice.h"
#include "store/Twips.h"

namespace jinlv {

namespace {}

RecordQueryList::RecordQueryList(Database& db, QWidget* parent) : QDialog(parent), db_(db), query_(db) {
    setObjectName(u"FrmListCxDJ"_qs);
    setWindowTitle(tr("单项查询"));
    model_ = new RecordQueryModel(query_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(u"MSFlexGrid1"_qs);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are 300 twips high, the header 400, and columns 1000 wide until fitColumns sizes them.
    grid_->verticalHeader()->setDefaultSectionSize(300 / kTwipsPerPixel);
    grid_->horizontalHeader()->setFixedHeight(400 / kTwipsPerPixel);
    grid_->horizontalHeader()->setDefaultSectionSize(1000 / kTwipsPerPixel);
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { chooseRow(i.row()); });
    // Enter on the grid chooses the row under the cursor, as a click does.
    grid_->installEventFilter(this);

    sortMethods_ = new QComboBox(this);
    sortMethods_->setObjectName(u"Combo2"_qs);
    sortMethods_->addItems(RecordQuery::SortMethods());
    sortFields_ = new QComboBox(this);
    sortFields_->setObjectName(u"Combo3"_qs);

    auto* sortButton = new QPushButton(tr("排序"), this);
    sortButton->setObjectName(u"CmdSort"_qs);
    auto* findButton = new QPushButton(tr("&F 查询"), this);
    findButton->setObjectName(u"CmdFind"_qs);
    auto* okButton = new QPushButton(tr("&O 确定"), this);
    okButton->setObjectName(u"CmdOK"_qs);
    auto* cancelButton = new QPushButton(tr("&C 取消"), this);
    cancelButton->setObjectName(u"CmdCancel"_qs);
    // No button answers Enter for the dialog: Enter belongs to the grid.
    for (QPushButton* b : {sortButton, findButton, okButton, cancelButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(sortButton, &QPushButton::clicked, this, &RecordQueryList::sortGrid);
    connect(findButton, &QPushButton::clicked, this, &RecordQueryList::openConditions);
    connect(okButton, &QPushButton::clicked, this, &RecordQueryList::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(tr("排序字段"), this));
    bottom->addWidget(sortFields_);
    bottom->addWidget(new QLabel(tr("排序方式"), this));
    bottom->addWidget(sortMethods_);
    bottom->addWidget(sortButton);
    bottom->addStretch();
    bottom->addWidget(findButton);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(bottom);
    resize(720, 480);
}

RecordQueryList::~RecordQueryList() = default;

void RecordQueryList::load() {
    loaded_ = true;
    try {
        model_->beginChange();
        query_.open(CXMC);
        model_->endChange();
    } catch (const DbError& e) {
        // The model reset is closed here as well, so begin and end stay paired when open fails.
        model_->endChange();
        notify(NoticeIcon::Warning, e.fullText());
        // After a failed open, the combos are left as they were and no rows are fetched.
        return;
    }
    sortFields_->clear();
    sortFields_->addItems(query_.headers());
    // No sort field is preselected, and the sort method goes back to its first entry.
    sortFields_->setCurrentIndex(-1);
    sortMethods_->setCurrentIndex(0);
    refill();
}

void RecordQueryList::refill() {
    model_->beginChange();
    try {
        query_.fill(Cur_WHERE, F_Order);
    } catch (const DbError& e) {
        // The query is cleared so that a failed fetch leaves an empty grid instead of stale rows.
        query_.clear();
        model_->endChange();
        notify(NoticeIcon::Warning, e.fullText());
        return;
    }
    model_->endChange();
    fitColumns();
    // The first row becomes current, so Enter or OK has a record right after filling.
    if (query_.rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 0));
}

void RecordQueryList::fitColumns() {
    QHeaderView* header = grid_->horizontalHeader();
    header->setStretchLastSection(false);
    grid_->resizeColumnsToContents();
    // No column wider than half the grid, and the grid's width used when the columns leave room.
    const int room = grid_->viewport()->width() > 100 ? grid_->viewport()->width() : width() - 40;
    int total = 0;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (grid_->columnWidth(c) > room / 2) grid_->setColumnWidth(c, room / 2);
        total += grid_->columnWidth(c);
    }
    header->setStretchLastSection(total < room);
}

bool RecordQueryList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex current = grid_->currentIndex();
            if (current.isValid()) chooseRow(current.row());
            // Enter is consumed even with no current row, so it never reaches the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int RecordQueryList::selectedRow() const {
    const QModelIndex current = grid_->currentIndex();
    // A current row beyond the query's rows counts as no selection.
    if (!current.isValid() || current.row() >= query_.rowCount()) return 0;
    // recordAt maps a grid row, in sorted order, to the record's position in the result set; +1
    // makes it 1-based.
    return query_.recordAt(current.row()) + 1;
}

void RecordQueryList::sortGrid() {
    // The record number is taken before sorting, because sorting moves rows.
    const int current = selectedRow();
    model_->beginChange();
    query_.sort(sortFields_->currentIndex(), sortMethods_->currentIndex());
    model_->endChange();
    // The record under the cursor stays under it.
    for (int row = 0; current > 0 && row < query_.rowCount(); ++row)
        if (query_.recordAt(row) + 1 == current) grid_->setCurrentIndex(model_->index(row, 0));
}

void RecordQueryList::openConditions() {
    ConditionBuilder builder(db_.dialect(), this);
    builder.RS_Cx = query_.RS_Cx();
    builder.IniBank();
    builder.exec();
    // BO_CX false means the builder was cancelled, and the filter stays unchanged.
    if (!builder.BO_CX) return;
    const ComposedCondition& c = builder.Str_PWhere;
    // An empty condition keeps an empty filter empty and otherwise restores Old_Where. A non-empty
    // one narrows the current filter with its text and parameters.
    if (c.text.isEmpty())
        Cur_WHERE = Cur_WHERE.isEmpty() ? WhereClause() : Old_Where;
    else
        Cur_WHERE = Cur_WHERE.narrowedBy(c.text, c.params);
    refill();
}

void RecordQueryList::chooseRow(int gridRow) {
    // Rows outside the query are ignored.
    if (gridRow < 0 || gridRow >= query_.rowCount()) return;
    grid_->setCurrentIndex(model_->index(gridRow, 0));
    switch (mode) {
        case Mode::ChooseOne:
            chosenRecords_ << query_.recordAt(gridRow) + 1;
            accept();
            break;
        case Mode::MarkRecords:
        case Mode::MarkTexts:
            // Only the toggled row is repainted, not the whole grid.
            query_.toggleMark(gridRow);
            model_->rowChanged(gridRow);
            break;
        case Mode::RaiseBrushCx:
            // BrushCx is emitted before accept, so the receiver can still read Cur_WHERE and the
            // current row.
            Q_EMIT BrushCx();
            accept();
            break;
    }
}

void RecordQueryList::confirm() {
    switch (mode) {
        case Mode::ChooseOne:
            // With no current row, OK adds nothing but still closes.
            if (selectedRow() > 0) chosenRecords_ << selectedRow();
            break;
        case Mode::MarkRecords:
            for (int n : query_.markedRecords()) chosenRecords_ << n;
            break;
        case Mode::MarkTexts:
            chosenTexts_ << query_.markedFirstColumnTexts();
            break;
        case Mode::RaiseBrushCx:
            Q_EMIT BrushCx();
            break;
    }
    // Every mode closes the dialog as accepted.
    accept();
}

}  // namespace jinlv
