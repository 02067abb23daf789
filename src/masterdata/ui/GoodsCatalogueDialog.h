#pragma once

#include <QDialog>
#include <QVector>

#include "masterdata/GoodsCatalogue.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class QTableWidget;

namespace jinlv {

class Database;
class GoodsListModel;

// The goods catalogue "货品目录" (objectName "FrmListSp"): goods with their stock, the stock of the goods
// under the cursor by location, colour and size, and a pick list with editable quantities. choose() shows it
// and returns the pick list confirmed with "确定" (nothing when cancelled); every use creates a new dialog.
class GoodsCatalogueDialog : public QDialog {
    Q_OBJECT
public:
    explicit GoodsCatalogueDialog(Database& db, QWidget* parent = nullptr);

    // Shows the catalogue modally; the pick rows when the operator confirmed them, else none.
    QVector<PickRow> choose();
    QVector<PickRow> pickRows() const;

    QTableView* goodsGrid() const { return goods_; }
    QTableWidget* stockGrid() const { return stock_; }
    QTableWidget* pickGrid() const { return picks_; }

    void search();
    void showStockOf(int goodsRow);
    void pickGoods(int goodsRow, const QString& location = {});
    void removePick(int pickRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpGrid(QTableWidget* grid, const QList<int>& widths);

    Database& db_;
    GoodsListModel* model_;
    QTableView* goods_;
    QTableWidget* stock_;
    QTableWidget* picks_;
    QLineEdit* code_;
    QLineEdit* name_;
    QCheckBox* codeOrName_;
    QCheckBox* goodsOrCategory_;
    QComboBox* category_;
};

}  // namespace jinlv
