#pragma once

#include <QAbstractTableModel>

namespace jinlv {

class RecordQuery;

// Shows a RecordQuery in a view without copying its cells: every text is made when the view asks for it.
class RecordQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordQueryModel(RecordQuery& query, QObject* parent = nullptr)
        : QAbstractTableModel(parent), query_(query) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Call around every change of the query's rows, order or marks.
    void beginChange() { beginResetModel(); }
    void endChange() { endResetModel(); }
    void rowChanged(int row);

private:
    RecordQuery& query_;
};

}  // namespace jinlv
