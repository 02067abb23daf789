#pragma once

#include <QHash>
#include <QString>
#include <QVector>

namespace jinlv {

class SizeGroupTables;

// "断码": a size run is broken when a size holds no stock (zero or less) between two sizes that still have
// stock. The quantities are those of the sizes the goods' category uses, in size order.
bool IsBrokenSizeRun(const QVector<double>& stockBySize);

// The report columns (0-based, of a report over reportCategory) of the sizes each goods category uses, in
// size order; read once per category.
class CategorySizeColumns {
public:
    CategorySizeColumns(const SizeGroupTables& sizes, const QString& reportCategory)
        : sizes_(sizes), reportCategory_(reportCategory) {}
    const QVector<int>& of(const QString& goodsCategory);

private:
    const SizeGroupTables& sizes_;
    QString reportCategory_;
    QHash<QString, QVector<int>> columns_;
};

}  // namespace jinlv
