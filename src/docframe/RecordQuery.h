#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "docframe/QueryColumn.h"
#include "docframe/WhereClause.h"
#include "store/RowSet.h"

namespace jinlv {

class Database;

// The records of one named query as the query list shows them: the grid's texts, its sort order and the
// operator's marks. Rows are kept as the engine returned them (RS_SC); the grid shows them through a
// permutation, so sorting never changes which record a row stands for.
class RecordQuery {
public:
    // Sort codes, in the order of the sort list.
    static const QStringList& SortMethods();
    enum Mark { Numbered, Cleared, Marked };

    explicit RecordQuery(Database& db) : db_(db) {}

    // Reads the column definitions and the FROM clause of the query (RS_Cx).
    void open(const QString& cxmc);
    const QString& CXMC() const { return cxmc_; }
    const QVector<QueryColumn>& RS_Cx() const { return columns_; }
    // The grid's headers: "序号" and the column captions.
    QStringList headers() const;

    // Runs the query with `where` and `order`. Tells the operator "请选择显示项目" when the query has no
    // columns and "无查询记录" when it finds nothing; false in both cases. Throws DbError.
    bool fill(const WhereClause& where, const QString& order);
    void clear();
    const RowSet& RS_SC() const { return rows_; }

    int rowCount() const { return rows_.size(); }
    int columnCount() const { return columns_.size() + 1; }
    // The text of a grid cell; row is the grid row (0-based, header not counted), column 0 is the number or
    // mark.
    QString cellText(int row, int column) const;
    // The 0-based result row shown in grid row `row`.
    int recordAt(int row) const { return order_.at(row); }

    // Sorts the grid by column with a sort code (1–8; 0 leaves the order). Tells "请选择排序的方式或字段" and
    // returns false when either is not chosen (-1).
    bool sort(int column, int method);

    // Marking of modes 2 and 3: a numbered or marked row is cleared, a cleared row is marked.
    void toggleMark(int row);
    Mark markOf(int row) const { return marks_.at(order_.at(row)); }
    // 1-based result rows of the marked grid rows, top to bottom.
    QList<int> markedRecords() const;
    // Trimmed column-1 texts of the marked grid rows, top to bottom.
    QStringList markedFirstColumnTexts() const;

private:
    QString valueText(int record, int column) const;

    Database& db_;
    QString cxmc_;
    QVector<QueryColumn> columns_;
    QString join_;
    int amountDecimals_ = 0;
    RowSet rows_;
    QVector<int> order_;
    QVector<Mark> marks_;
};

}  // namespace jinlv
