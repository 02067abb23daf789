#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariantList>

class QTableWidget;

namespace jinlv {

class Database;

// The record browser "浏览器" (objectName "FrmFindLisT"): the rows of a statement with one column per field;
// a double click marks or unmarks a row, "确定" hands the column-1 texts of the marked rows, top to bottom,
// to C_FrmCol_GetIndex. Callers alias the columns with captions ("JcxxKH.KHBH as 客户编号").
class RecordBrowser : public QDialog {
    Q_OBJECT
public:
    explicit RecordBrowser(Database& db, QWidget* parent = nullptr);

    // The statement listed (written by the program) and the values bound to its `?` markers.
    QString C_FrmStr_Sql;
    QVariantList C_FrmSql_Params;
    // Receives the results; left as it was when the browser is cancelled.
    QStringList* C_FrmCol_GetIndex = nullptr;

    void load();
    QTableWidget* grid() const { return grid_; }
    void toggleMark(int row);
    bool isMarked(int row) const;
    void confirm();

private:
    Database& db_;
    QTableWidget* grid_;
};

}  // namespace jinlv
