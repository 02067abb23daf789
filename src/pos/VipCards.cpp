/*
 * Keeps the VIP card register table in step with VipCard values. Text fields are cut to their
 * length limits before they are written. Card numbers are matched with blanks trimmed on both
 * sides. Adding checks for a duplicate and inserts inside one transaction, and changing falls back
 * to adding when no row matched.
 */
#include "pos/VipCards.h"

#include <QCoreApplication>

#include "store/Database.h"

namespace jinlv {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::VipCards", text);
}

QString cut(const QString& text, const QString& field) {
    // Longer text is cut silently rather than refused.
    return text.left(VipCards::limit(field));
}

QVariantList values(const VipCard& c) {
    return {cut(c.Name, u"Name"_qs), cut(c.SFZH, u"SFZH"_qs),
            cut(c.LXDZ, u"LXDZ"_qs), cut(c.TEL, u"TEL"_qs),
            cut(c.YZBM, u"YZBM"_qs), c.RQ.isValid() ? QVariant(c.RQ) : QVariant(QMetaType::fromType<QDate>()),
            cut(c.JBRY, u"JBRY"_qs)};
}

}  // namespace

int VipCards::limit(const QString& field) {
    if (field == u"SFZH"_qs || field == u"LXDZ"_qs) return 50;
    if (field == u"YZBM"_qs || field == u"JBRY"_qs) return 10;
    // Card, Name and TEL fall through to 20 characters.
    return 20;
}

QVector<VipCard> VipCards::all() const {
    QVector<VipCard> out;
    for (const Row& r :
         db_.query(u"SELECT Card, NAME, SFZH, LXDZ, TEL, YZBM, RQ, JBRY FROM XSPOS_Card ORDER BY Card"_qs))
        out.append({r.text(u"Card"_qs), r.text(u"NAME"_qs), r.text(u"SFZH"_qs), r.text(u"LXDZ"_qs),
                    r.text(u"TEL"_qs), r.text(u"YZBM"_qs), r.date(u"RQ"_qs), r.text(u"JBRY"_qs)});
    return out;
}

bool VipCards::exists(const QString& card) const {
    // The stored number is trimmed as well, so " A1" and "A1" count as the same card.
    return db_.queryOne(u"SELECT Card FROM XSPOS_Card WHERE TRIM(Card) = ?"_qs, {card.trimmed()}).has_value();
}

Outcome VipCards::add(const VipCard& card) {
    const QString number = cut(card.Card.trimmed(), u"Card"_qs);
    if (number.isEmpty()) return Outcome::refused(tr("卡号不能为空"));
    Outcome result = Outcome::done();
    db_.transaction([&] {
        // The check runs inside the transaction, so the test and the insert happen together.
        if (exists(number)) {
            result = Outcome::refused(tr("记录已存在"));
            return;
        }
        db_.exec(
            u"INSERT INTO XSPOS_Card (Card, NAME, SFZH, LXDZ, TEL, YZBM, RQ, JBRY) "
            u"VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_qs,
            QVariantList{number} + values(card));
    });
    return result;
}

Outcome VipCards::change(const VipCard& card) {
    const QString number = cut(card.Card.trimmed(), u"Card"_qs);
    if (number.isEmpty()) return Outcome::refused(tr("卡号不能为空"));
    bool updated = false;
    db_.transaction([&] {
        updated =
            db_.exec(
                u"UPDATE XSPOS_Card SET NAME = ?, SFZH = ?, LXDZ = ?, TEL = ?, YZBM = ?, RQ = ?, JBRY = ? "
                u"WHERE TRIM(Card) = ?"_qs,
                values(card) + QVariantList{number}) > 0;
    });
    // If no row matched, the card is added through add(), which runs its own transaction and
    // duplicate check.
    return updated ? Outcome::done() : add(card);
}

void VipCards::remove(const QString& card) {
    db_.exec(u"DELETE FROM XSPOS_Card WHERE TRIM(Card) = ?"_qs, {card.trimmed()});
}

}  // namespace jinlv
