#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "docframe/RecordQuery.h"
#include "docframe/WhereClause.h"

class QComboBox;
class QTableView;

namespace jinlv {

class Database;
class RecordQueryModel;

// The query list "单项查询" (objectName "FrmListCxDJ"): the records of a named query in a grid that can be
// sorted, narrowed with the condition builder and chosen from. Set CXMC, Cur_WHERE, Old_Where, F_Order and
// the mode, then load() and exec(); afterwards chosenRecords() or chosenTexts() hold the choice.
// A record number is the 1-based position of the record in RS_SC(), whatever order the grid is sorted in.
class RecordQueryList : public QDialog {
    Q_OBJECT
public:
    explicit RecordQueryList(Database& db, QWidget* parent = nullptr);
    ~RecordQueryList() override;

    QString CXMC;
    WhereClause Cur_WHERE;
    WhereClause Old_Where;
    QString F_Order;

    // What a click on a row and OK do (the old design's Int_MSelect 1 to 4).
    enum class Mode {
        ChooseOne = 1,     // a click on a row (or OK on the current row) chooses its record and closes
        MarkRecords = 2,   // clicks mark rows; OK chooses the marked records
        MarkTexts = 3,     // as MarkRecords, choosing the trimmed texts of column 1 instead
        RaiseBrushCx = 4,  // a click or OK raises BrushCx and closes (the navigator's query)
    };
    Mode mode = Mode::ChooseOne;

    // The choice, once the list is closed: record numbers (ChooseOne, MarkRecords) or texts (MarkTexts).
    const QList<int>& chosenRecords() const { return chosenRecords_; }
    const QStringList& chosenTexts() const { return chosenTexts_; }

    // Reads the column definitions and fills the grid.
    void load();
    const RowSet& RS_SC() const { return query_.RS_SC(); }
    const QVector<QueryColumn>& RS_Cx() const { return query_.RS_Cx(); }
    RecordQuery& query() { return query_; }
    // The 1-based result row of the grid's current row, 0 when there is none.
    int selectedRow() const;

    // The buttons' actions, also used by the tests.
    void sortGrid();
    void openConditions();
    void confirm();
    void chooseRow(int gridRow);

Q_SIGNALS:
    void BrushCx();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The columns as wide as their contents, within the dialog.
    void fitColumns();

    void refill();

    Database& db_;
    RecordQuery query_;
    RecordQueryModel* model_;
    QTableView* grid_;
    QComboBox* sortMethods_;
    QComboBox* sortFields_;
    bool loaded_ = false;
    QList<int> chosenRecords_;
    QStringList chosenTexts_;
};

}  // namespace jinlv
