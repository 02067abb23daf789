#pragma once

#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

#include "docframe/SizeMatrix.h"
#include "docframe/SizeRun.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTableView;

namespace jinlv {

class Database;
class SizeGroupTables;
class SizeMatrixModel;

// UC_FlexGrid_Xsd: the size-matrix line grid of the goods documents. It shows a SizeMatrix (core), places an
// editor or a list over the current cell, and turns keys and clicks into the matrix's entry steps: leaving a
// cell recomputes its column, Enter moves to the next stop (looking goods up or taking a bar code in the code
// column), Up/Down move a row, Ctrl+Left/Right a visible column, Ctrl+D deletes the row, Ctrl+R spreads a row
// quantity by a size run. All entry is ignored while gridEdit() is false.
//
// Use from a document screen:
//   grid->setUp(db, "XS", SizeMatrixOptions::from(login), sizes);    // IniFlexGrid
//   grid->setGoodsPicker([&](QWidget* parent) { ... return picked; });  // the goods catalogue
//   connect(grid, &SizeMatrixGrid::JSHJ, ...);  grid->matrix().C_JsJe() …
//   grid->setGridEdit(true) on FsEdit, false on FsCx;  grid->blank() on SHOWBANK;
//   grid->load(db, number) in ShowFields;  navigator.storeLines(grid->linesToStore()) in SaveMX and UpdateMx,
//   before the navigator's store step opens its transaction.
class SizeMatrixGrid : public QWidget {
    Q_OBJECT

public:
    // The goods catalogue, opened by a double click on the code column; returns the goods picked (empty when
    // the operator cancelled). Set by the screen, which may see the master-data dialogs.
    using GoodsPicker = std::function<QVector<PickedGoods>(QWidget* parent)>;

    explicit SizeMatrixGrid(QWidget* parent = nullptr);
    ~SizeMatrixGrid() override;

    // IniFlexGrid: C_DB_UC and C_Str_DJLX with the login options and the size tables (which must outlive
    // the grid). The database is kept for the settings dialogs and for blank().
    void setUp(Database& db, const QString& kind, const SizeMatrixOptions& options,
               const SizeGroupTables& sizes);
    void setGoodsPicker(GoodsPicker picker) { goodsPicker_ = std::move(picker); }

    SizeMatrix& matrix() { return matrix_; }
    const SizeMatrix& matrix() const { return matrix_; }
    QTableView* view() const { return view_; }  // Msflexgrid
    QLineEdit* editor() const { return editor_; }
    QComboBox* list() const { return list_; }

    // gridedit: true while the document is added or edited.
    void setGridEdit(bool on);
    bool gridEdit() const { return gridEdit_; }

    // GridBank: rereads the parameters and shows one blank row.
    void blank();
    // GridBrsh and SaveGridRec on the stored lines of a document (see SizeMatrix::load and save).
    void load(const Database& db, const QString& number);
    void save(Database& db, const QString& number);
    // The lines the grid holds, as plain values for the navigator's store step; what was typed into the
    // current cell counts. Throws DbError for a kind without a line table.
    RecordLines linesToStore();

    // Runs the recomputation of the cell being edited, as leaving it would: a screen calls it before it
    // checks and saves, outside its write transaction.
    void finishEditing();

    // LM and CS: the column settings and the parameters dialogs of the kind, reloaded when saved.
    void showColumnSettings();
    void showParameters();
    // Reapplies captions and widths after the column settings changed.
    void applyLayout();

    // The current cell (rows from 0).
    int currentRow() const { return row_; }
    int currentColumn() const { return column_; }
    // Moves the cursor as a click does: the cell left is recomputed first.
    void setCurrentCell(int row, int column);
    // Spreads a row quantity over the sizes of the current row by the named run of its category.
    bool applySizeRun(int quantity, const QString& runName);
    // The runs offered for the current row.
    QVector<SizeRun> sizeRunsForCurrentRow() const;

Q_SIGNALS:
    // A size cell was clicked while editing: goods code, colour and the size caption of the column.
    void ShowKc(const QString& S_Spbh, const QString& S_Spys, const QString& S_Spgg);
    // The totals were recomputed.
    void JSHJ();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void leaveCurrentCell();
    void moveTo(int row, int column, bool runLeave);
    void placeEditor();
    void hideEditors();
    void enterPressed();
    void enterInCodeColumn();
    bool handleKey(QKeyEvent* key);
    void cellClicked(const QModelIndex& index);
    void cellDoubleClicked(const QModelIndex& index);
    void editorEdited(const QString& text);
    void listChosen(int index);
    void deleteCurrentRow();
    void openSizeRun();
    bool editorReadOnly(int column) const;

    SizeMatrix matrix_;
    SizeMatrixModel* model_;
    QTableView* view_;
    QLineEdit* editor_;
    QComboBox* list_;
    Database* db_ = nullptr;
    GoodsPicker goodsPicker_;
    QVector<SizeRun> sizeRuns_;
    bool gridEdit_ = false;
    bool placing_ = false;
    int row_ = 0;
    int column_ = MatrixColumn::Code;
    QString textOnEnter_;
};

}  // namespace jinlv
