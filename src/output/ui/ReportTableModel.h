#pragma once

#include <QAbstractTableModel>

class QTableView;

namespace jinlv {

class ReportTable;

// Shows any report table in a view: row 0 of the table is the horizontal header, the other rows are the data.
// Subtotal and total rows keep their background colours; the table's font is the view's font. The table stays
// owned by the caller and must outlive the model.
class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportTableModel(const ReportTable* table = nullptr, QObject* parent = nullptr);

    void setTable(const ReportTable* table);
    const ReportTable* table() const { return table_; }
    // Call after the table's texts, size or font changed.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Sizes the view as the table says: column widths and row height in twips (15 to a pixel), hidden
    // columns, the font.
    void applyLayout(QTableView* view) const;

private:
    const ReportTable* table_ = nullptr;
};

}  // namespace jinlv
