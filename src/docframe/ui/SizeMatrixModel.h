#pragma once

#include <QAbstractTableModel>

namespace jinlv {

class SizeMatrix;

// Shows the cells of a size matrix as they are held in core; the view never holds a copy of them.
class SizeMatrixModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SizeMatrixModel(SizeMatrix& matrix, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The cell (r, c) changed outside the matrix's own signals (typing).
    void cellChanged(int r, int c);
    // Captions or widths changed.
    void headerChanged();

private:
    SizeMatrix& matrix_;
    int rows_ = 0;
};

}  // namespace jinlv
