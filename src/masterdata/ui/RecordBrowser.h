#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariantList>

class QTableWidget;

namespace jinlv {

class Database;

// The record browser "浏览器" (objectName "FrmFindLisT"): the rows of a statement with one column per field;
// a double click marks or unmarks a row, "确定" chooses the column-1 texts of the marked rows, top to bottom
// (chosenTexts()). Callers alias the columns with captions ("JcxxKH.KHBH as 客户编号").
class RecordBrowser : public QDialog {
    Q_OBJECT
public:
    explicit RecordBrowser(Database& db, QWidget* parent = nullptr);

    // The statement listed (written by the program) and the values bound to its `?` markers.
    QString C_FrmStr_Sql;
    QVariantList C_FrmSql_Params;

    void load();
    QTableWidget* grid() const { return grid_; }
    void toggleMark(int row);
    bool isMarked(int row) const;
    void confirm();
    // What "确定" chose; nothing when the browser was cancelled.
    const QStringList& chosenTexts() const { return chosen_; }

private:
    Database& db_;
    QTableWidget* grid_;
    QStringList chosen_;
};

}  // namespace jinlv
