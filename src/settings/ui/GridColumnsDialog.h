#pragma once

#include <QDialog>
#include <QVector>

#include "settings/GridColumnSettings.h"

class QTableWidget;

namespace jinlv {

class Database;

// "商品信息栏设置" (FrmfzConMx): which columns of a document kind's line grid are shown and which stop the
// Enter key. Clicking a "显示" or "回车" cell switches it. Opened by the line grid, which reloads its columns
// when saved() is true (Bo_Save).
class GridColumnsDialog : public QDialog {
    Q_OBJECT
public:
    GridColumnsDialog(Database& db, const QString& kind, QWidget* parent = nullptr);

    bool saved() const { return saved_; }
    QTableWidget* grid() const { return grid_; }

    static constexpr int kShowColumn = 2;
    static constexpr int kEnterColumn = 3;

private:
    void clicked(int row, int column);
    void showRow(int row);
    void save();

    Database& db_;
    QString kind_;
    QVector<GridColumnRow> columns_;
    QTableWidget* grid_;
    bool saved_ = false;
};

}  // namespace jinlv
