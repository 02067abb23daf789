#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <array>

namespace jinlv {

class Database;

// What a document line needs of one goods (BOMPM): names, category, colour group and the five prices.
struct LineGoods {
    QString code;  // PartNumber, trimmed
    QString name;
    QString unit;
    QString category;                // SPLB
    QString colourGroup;             // SPYS of the goods, read as YSLB
    std::array<double, 5> prices{};  // JG1 … JG5
};

// Every goods, read once when a document screen sets up its grid; lookups by exact code.
class LineGoodsList {
public:
    void load(const Database& db);
    void add(LineGoods goods);
    const LineGoods* find(const QString& code) const;
    bool isEmpty() const { return goods_.isEmpty(); }
    int size() const { return goods_.size(); }

private:
    QVector<LineGoods> goods_;
    QHash<QString, int> indexByCode_;
};

}  // namespace jinlv
