#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include "store/Outcome.h"

namespace jinlv {

class Database;

// One VIP card of the register (XSPOS_Card).
struct VipCard {
    QString Card;
    QString Name;
    QString SFZH;
    QString LXDZ;
    QString TEL;
    QString YZBM;
    QDate RQ;
    QString JBRY;
};

// The register of VIP cards: listed by card number, added, changed and removed; the card number is unique.
class VipCards {
public:
    explicit VipCards(Database& db) : db_(db) {}

    // The longest entry of each field, in characters (Card, Name, SFZH, LXDZ, TEL, YZBM, JBRY).
    static int limit(const QString& field);

    QVector<VipCard> all() const;
    bool exists(const QString& card) const;
    // "卡号不能为空" for an empty number, "记录已存在" for a registered one.
    Outcome add(const VipCard& card);
    // Overwrites every other field of a registered card; an unknown card is added.
    Outcome change(const VipCard& card);
    // Removes the card (number compared with blanks trimmed).
    void remove(const QString& card);

private:
    Database& db_;
};

}  // namespace jinlv
