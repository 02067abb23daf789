#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "store/Money.h"

namespace jinlv {

class Database;

struct PosGoods {
    QString PartNumber;
    QString PartName;
    QString SPLB;  // category, for the size check
    Money JG1;     // sale price
};

struct PosCurrency {
    QString HBDM;
    QString HBMC;
    double HL = 0;
};

struct PosPerson {
    QString code;
    QString name;
};

// What the till looks up while a receipt is rung up: goods, colours, sizes, customers, salespeople and
// currencies. Each is one small read.
class PosCatalogue {
public:
    explicit PosCatalogue(const Database& db) : db_(db) {}

    std::optional<PosGoods> goods(const QString& code) const;
    QStringList colours() const;                                      // every SPYS, ordered
    QStringList sizes(const QString& category) const;                 // active sizes of the category, by ID
    std::optional<PosPerson> customer(const QString& code) const;     // KHBH, KHMC
    std::optional<PosPerson> salesperson(const QString& code) const;  // GZBH, ZYXM
    QVector<PosCurrency> currencies() const;                          // by HBDM

    // The entry of `list` equal to `typed` ignoring letter case, as stored; empty when none.
    static QString match(const QStringList& list, const QString& typed);

private:
    const Database& db_;
};

}  // namespace jinlv
