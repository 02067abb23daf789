/*
 * Edits a SizeMatrix through a table view whose cells are never edited in place. A single
 * QLineEdit or QComboBox is laid over the current cell, and typing or a choice writes straight
 * into the matrix. moveTo is the route for moving the cursor: it optionally runs the matrix's
 * leave-cell logic, clamps the position, records the text on entry and places the overlay. Key
 * presses on the overlays are filtered into handleKey, which drives Enter stops, moves, row
 * deletion and size runs while grid editing is on. Database-backed dialogs and reloads do nothing
 * until setUp has stored a database.
 */
#include "docframe/ui/SizeMatrixGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "docframe/ui/SizeMatrixModel.h"
#include "docframe/ui/SizeRunDialog.h"
#include "settings/ui/DocumentParametersDialog.h"
#include "settings/ui/GridColumnsDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/WindowMemory.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/Twips.h"

namespace jinlv {

namespace {

constexpr int kRowHeightTwips = 300;
constexpr int kHeaderHeightTwips = 410;

// These columns take the combo overlay; every other column takes the line edit.
bool isListColumn(int c) {
    return c == MatrixColumn::Colour || c == MatrixColumn::Packing || c == MatrixColumn::Warehouse;
}

}  // namespace

SizeMatrixGrid::SizeMatrixGrid(QWidget* parent)
    : QWidget(parent),
      model_(new SizeMatrixModel(matrix_, this)),
      view_(new QTableView(this)),
      editor_(new QLineEdit(view_->viewport())),
      list_(new QComboBox(view_->viewport())) {
    setObjectName(u"UC_FlexGrid_Xsd"_qs);
    view_->setObjectName(u"MSFlexGrid1"_qs);
    editor_->setObjectName(u"Text1"_qs);
    list_->setObjectName(u"Combo1"_qs);
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(kRowHeightTwips / kTwipsPerPixel);
    view_->horizontalHeader()->setFixedHeight(kHeaderHeightTwips / kTwipsPerPixel);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    editor_->setFrame(false);
    editor_->hide();
    list_->hide();
    editor_->installEventFilter(this);
    list_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(view_, &QTableView::clicked, this, &SizeMatrixGrid::cellClicked);
    connect(view_, &QTableView::doubleClicked, this, &SizeMatrixGrid::cellDoubleClicked);
    // Scrolling moves the cells, so the overlays are hidden rather than left over the wrong cell.
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SizeMatrixGrid::hideEditors);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &SizeMatrixGrid::hideEditors);
    connect(editor_, &QLineEdit::textEdited, this, &SizeMatrixGrid::editorEdited);
    connect(list_, &QComboBox::activated, this, &SizeMatrixGrid::listChosen);
    connect(&matrix_, &SizeMatrix::totalsChanged, this, &SizeMatrixGrid::JSHJ);
    applyLayout();
    RememberColumnWidths(view_);
}

SizeMatrixGrid::~SizeMatrixGrid() = default;

void SizeMatrixGrid::setUp(Database& db, const QString& kind, const SizeMatrixOptions& options,
                           const SizeGroupTables& sizes) {
    db_ = &db;
    editor_->clear();
    matrix_.setUp(db, kind, options, sizes);
    try {
        sizeRuns_ = LoadSizeRuns(db);
    } catch (const DbError&) {
        // With no size runs loaded, openSizeRun reports that every category has none.
        sizeRuns_.clear();  // a database without size runs
    }
    applyLayout();
    // Goes to the first row's code cell without leave logic, since the previous contents are gone.
    moveTo(0, MatrixColumn::Code, false);
}

void SizeMatrixGrid::applyLayout() {
    const SizeMatrixLayout& layout = matrix_.layout();
    for (int c = 0; c < MatrixColumn::Count; ++c) {
        const int twips = layout.column(c).widthTwips;
        view_->setColumnHidden(c, twips <= 0);
        // A width of zero or less hides the column. A positive width that rounds down to 0 pixels
        // still gets 1.
        if (twips > 0) view_->setColumnWidth(c, std::max(1, twips / kTwipsPerPixel));
    }
    model_->headerChanged();
    // Remembered widths are applied after the layout's, so they take precedence.
    RestoreColumnWidths(view_);
}

void SizeMatrixGrid::setGridEdit(bool on) {
    gridEdit_ = on;
    // Turning editing on places the overlay at the current cell without running leave logic.
    if (on)
        moveTo(row_, column_, false);
    else
        hideEditors();
}

void SizeMatrixGrid::blank() {
    // Before setUp there is no database, and the current parameters are kept.
    if (db_) matrix_.reloadParameters(*db_);
    matrix_.blank();
    moveTo(0, MatrixColumn::Code, false);
}

void SizeMatrixGrid::load(const Database& db, const QString& number) {
    matrix_.load(db, number);
    moveTo(0, MatrixColumn::Code, false);
}

void SizeMatrixGrid::save(Database& db, const QString& number) {
    // What was typed into the current cell counts, as if the cell had been left.
    finishEditing();
    matrix_.save(db, number);
}

RecordLines SizeMatrixGrid::linesToStore() {
    finishEditing();
    return StoredLinesToWrite(matrix_.kind(), matrix_.linesToStore());
}

void SizeMatrixGrid::finishEditing() {
    leaveCurrentCell();
}

void SizeMatrixGrid::showColumnSettings() {
    if (!db_) return;
    GridColumnsDialog dialog(*db_, matrix_.kind(), this);
    dialog.exec();
    // If the dialog did not save, nothing is reloaded and the cursor stays.
    if (!dialog.saved()) return;
    matrix_.reloadLayout(*db_);
    applyLayout();
    moveTo(0, MatrixColumn::Code, false);
}

void SizeMatrixGrid::showParameters() {
    if (!db_) return;
    DocumentParametersDialog dialog(*db_, matrix_.kind(), this);
    dialog.exec();
    if (!dialog.saved()) return;
    matrix_.reloadParameters(*db_);
    placeEditor();
}

void SizeMatrixGrid::setCurrentCell(int row, int column) {
    moveTo(row, column, true);
}

void SizeMatrixGrid::leaveCurrentCell() {
    // Leave logic runs only while editing and only on an existing row.
    if (!gridEdit_ || row_ < 0 || row_ >= matrix_.rowCount()) return;
    matrix_.leaveCell(row_, column_, textOnEnter_);
    // The cell's text after leaving becomes the new reference, so a second leave sees no change.
    if (row_ < matrix_.rowCount()) textOnEnter_ = matrix_.cell(row_, column_);
}

void SizeMatrixGrid::moveTo(int row, int column, bool runLeave) {
    if (runLeave) leaveCurrentCell();
    // The row is clamped to 0 … rowCount − 1, or 0 when the matrix is empty. The column is clamped
    // to Code … CostAmount, so hidden columns in that range can still be reached.
    row_ = std::clamp(row, 0, std::max(0, matrix_.rowCount() - 1));
    column_ = std::clamp(column, int(MatrixColumn::Code), int(MatrixColumn::CostAmount));
    textOnEnter_ = matrix_.rowCount() > 0 ? matrix_.cell(row_, column_) : QString();
    const QModelIndex index = model_->index(row_, column_);
    // While the view moves and scrolls, placing_ stops the scroll signals from hiding the overlays
    // that placeEditor is about to show.
    placing_ = true;
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
    placing_ = false;
    placeEditor();
}

bool SizeMatrixGrid::editorReadOnly(int column) const {
    switch (column) {
        case MatrixColumn::Name:
        case MatrixColumn::Unit:
        case MatrixColumn::Quantity:
        case MatrixColumn::Amount:
        case MatrixColumn::Tax:
        case MatrixColumn::Total:
            return true;
        default:
            return false;
    }
}

void SizeMatrixGrid::placeEditor() {
    if (!gridEdit_ || matrix_.rowCount() == 0) {
        hideEditors();
        return;
    }
    const QRect rect = view_->visualRect(model_->index(row_, column_));
    const QString text = matrix_.cell(row_, column_);
    if (isListColumn(column_)) {
        editor_->hide();
        const QStringList& entries = column_ == MatrixColumn::Colour    ? matrix_.colourList()
                                     : column_ == MatrixColumn::Packing ? matrix_.packingList()
                                                                        : matrix_.warehouseList();
        list_->clear();
        // An empty list still gets one blank entry, so the combo is never empty.
        list_->addItems(entries.isEmpty() ? QStringList{QString()} : entries);
        // A text not in the list selects the first entry.
        list_->setCurrentIndex(std::max<int>(0, entries.indexOf(text.trimmed())));
        list_->setGeometry(rect);
        list_->show();
        list_->setFocus();
        return;
    }
    list_->hide();
    QString shown = text;
    // Price columns are shown without thousands separators. A non-blank Allowance is reparsed into
    // plain number text, and a blank one stays blank.
    if (column_ == MatrixColumn::Price || column_ == MatrixColumn::TaxedPrice ||
        column_ == MatrixColumn::ListPrice)
        shown.remove(u',');
    else if (column_ == MatrixColumn::Allowance && !text.trimmed().isEmpty())
        shown = PlainNumberText(ParseMoney(text));
    editor_->setText(shown);
    // Computed columns are shown read-only; the cursor can still stop on them.
    editor_->setReadOnly(editorReadOnly(column_));
    editor_->setGeometry(rect);
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
}

void SizeMatrixGrid::hideEditors() {
    if (placing_) return;
    editor_->hide();
    list_->hide();
}

void SizeMatrixGrid::editorEdited(const QString& text) {
    // textEdited fires only for the user's typing, not for setText in placeEditor, so placing the
    // editor never writes back.
    if (!gridEdit_ || editor_->isReadOnly()) return;
    matrix_.setCell(row_, column_, text);
    model_->cellChanged(row_, column_);
}

void SizeMatrixGrid::listChosen(int index) {
    if (!gridEdit_ || !isListColumn(column_)) return;
    matrix_.setCell(row_, column_, list_->itemText(index));
    model_->cellChanged(row_, column_);
}

void SizeMatrixGrid::enterPressed() {
    if (column_ == MatrixColumn::Code) {
        enterInCodeColumn();
        return;
    }
    leaveCurrentCell();
    // A negative stop means the row's Enter stops are done. The cursor then goes to the next row's
    // code cell, and a row is appended when on the last one.
    const int next = matrix_.layout().nextEnterStop(column_);
    if (next >= 0) {
        moveTo(row_, next, false);
        return;
    }
    if (row_ == matrix_.rowCount() - 1) matrix_.appendRow();
    moveTo(row_ + 1, MatrixColumn::Code, false);
}

void SizeMatrixGrid::enterInCodeColumn() {
    const QString typed = matrix_.cell(row_, MatrixColumn::Code);
    // When list picking is off and the category is empty, the code is treated as a scan. The
    // cursor goes to the row the scan reports if it was accepted, or else stays.
    if (!matrix_.options().listPickAllowed && matrix_.cell(row_, MatrixColumn::Category).isEmpty()) {
        const ScanOutcome out = matrix_.scan(row_, typed);
        moveTo(out.accepted ? out.currentRow : row_, MatrixColumn::Code, false);
        return;
    }
    // Goods entry compares the typed code with the text held on entering the cell.
    if (!matrix_.enterGoods(row_, textOnEnter_)) {
        moveTo(row_, MatrixColumn::Code, false);  // the row was cleared; the cursor stays
        return;
    }
    const int next = matrix_.layout().nextEnterStop(MatrixColumn::Code);
    if (next >= 0) {
        moveTo(row_, next, false);
        return;
    }
    if (row_ == matrix_.rowCount() - 1) matrix_.appendRow();
    moveTo(row_ + 1, MatrixColumn::Code, false);
}

void SizeMatrixGrid::deleteCurrentRow() {
    // deleteRow returns the row to show afterwards; the column is kept.
    const int current = matrix_.deleteRow(row_);
    moveTo(current, column_, false);
}

bool SizeMatrixGrid::handleKey(QKeyEvent* key) {
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enterPressed();
            return true;
        case Qt::Key_Up:
            // Up and Down run leave logic. At the first or last row the key is still consumed but
            // nothing moves.
            if (row_ > 0) moveTo(row_ - 1, column_, true);
            return true;
        case Qt::Key_Down:
            if (row_ < matrix_.rowCount() - 1) moveTo(row_ + 1, column_, true);
            return true;
        case Qt::Key_Left:
            // Plain Left and Right return false, so the line edit keeps them for moving its caret.
            if (!ctrl) return false;
            moveTo(row_, matrix_.layout().previousVisible(column_), true);
            return true;
        case Qt::Key_Right:
            if (!ctrl) return false;
            moveTo(row_, matrix_.layout().nextVisible(column_), true);
            return true;
        case Qt::Key_D:
            if (!ctrl) return false;
            deleteCurrentRow();
            return true;
        case Qt::Key_R:
            if (!ctrl) return false;
            openSizeRun();
            return true;
        default:
            return false;
    }
}

bool SizeMatrixGrid::eventFilter(QObject* watched, QEvent* event) {
    // Keys are taken over only while editing; otherwise the overlays handle them normally.
    if ((watched == editor_ || watched == list_) && event->type() == QEvent::KeyPress && gridEdit_)
        return handleKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void SizeMatrixGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The overlay is placed again because the current cell's rectangle moves with the resize.
    if (gridEdit_) placeEditor();
}

void SizeMatrixGrid::cellClicked(const QModelIndex& index) {
    if (!gridEdit_ || !index.isValid()) return;
    moveTo(index.row(), index.column(), true);
    // Clicking a named size cell emits ShowKc with the goods code, the trimmed colour and that
    // size's caption.
    if (column_ >= MatrixColumn::FirstSize && column_ <= MatrixColumn::LastNamedSize)
        Q_EMIT ShowKc(matrix_.row(row_).code(), matrix_.cell(row_, MatrixColumn::Colour).trimmed(),
                      matrix_.layout().column(column_).caption);
}

void SizeMatrixGrid::cellDoubleClicked(const QModelIndex& index) {
    if (!gridEdit_ || !index.isValid() || index.column() != MatrixColumn::Code) return;
    if (!matrix_.options().listPickAllowed) {
        ShowMessage(this, NoticeIcon::Information, tr("当前采用条码输入方式，不能直接进行商品选择"));
        return;
    }
    // Without a goods picker set, a double-click does nothing.
    if (!goodsPicker_) return;
    const QVector<PickedGoods> picked = goodsPicker_(this);
    if (picked.isEmpty()) return;
    // pick returns the last row it filled, and the cursor goes there.
    const int last = matrix_.pick(row_, picked);
    moveTo(last, MatrixColumn::Code, false);
}

QVector<SizeRun> SizeMatrixGrid::sizeRunsForCurrentRow() const {
    if (row_ >= matrix_.rowCount()) return {};
    // Only runs for the size group of the row's category are offered.
    return SizeRunsOf(sizeRuns_, matrix_.sizeGroupOf(matrix_.cell(row_, MatrixColumn::Category)));
}

bool SizeMatrixGrid::applySizeRun(int quantity, const QString& runName) {
    if (!gridEdit_) return false;
    for (const SizeRun& run : sizeRunsForCurrentRow()) {
        if (run.name != runName) continue;
        // The first run with the given name is applied, and moveTo shows the cell's new value. The
        // result is false when editing is off or no run matches.
        const bool done = matrix_.fillSizeRun(row_, quantity, run);
        moveTo(row_, column_, false);
        return done;
    }
    return false;
}

void SizeMatrixGrid::openSizeRun() {
    // Ctrl+R on a row without goods is ignored.
    if (!matrix_.row(row_).holdsGoods()) return;
    const QVector<SizeRun> runs = sizeRunsForCurrentRow();
    if (runs.isEmpty()) {
        ShowMessage(this, NoticeIcon::Information, tr("该类别没有尺码配比"));
        return;
    }
    SizeRunDialog dialog(runs, this);
    // A cancelled dialog changes nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    applySizeRun(dialog.quantity(), dialog.runName());
}

}  // namespace jinlv
