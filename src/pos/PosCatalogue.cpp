/*
 * Read-only lookups against the Database for the till. Each method runs one query and copies its
 * columns into small structs or string lists. A single-record lookup gives nullopt when no row has
 * the code, and a list lookup gives an empty list.
 */
#include "pos/PosCatalogue.h"

#include "store/Database.h"

namespace jinlv {

std::optional<PosGoods> PosCatalogue::goods(const QString& code) const {
    const auto row =
        db_.queryOne(u"SELECT PartNumber, PartName, SPLB, JG1 FROM BOMPM WHERE PartNumber = ?"_qs, {code});
    if (!row) return std::nullopt;
    return PosGoods{row->text(u"PartNumber"_qs), row->text(u"PartName"_qs), row->text(u"SPLB"_qs),
                    row->money(u"JG1"_qs)};
}

QStringList PosCatalogue::colours() const {
    QStringList out;
    for (const Row& r : db_.query(u"SELECT SPYS FROM FzSpys ORDER BY SPYS"_qs)) out << r.text(u"SPYS"_qs);
    return out;
}

QStringList PosCatalogue::sizes(const QString& category) const {
    QStringList out;
    // The join means a category missing from FZSPLB gives no sizes, even when FzSpgg has rows for
    // it; only rows whose ZT is true are listed.
    for (const Row& r : db_.query(u"SELECT g.SPGG FROM FZSPLB c JOIN FzSpgg g ON g.SPLB = c.SPLB "
                                  u"WHERE c.SPLB = ? AND g.ZT = ? ORDER BY g.ID"_qs,
                                  {category, true}))
        out << r.text(u"SPGG"_qs);
    return out;
}

std::optional<PosPerson> PosCatalogue::customer(const QString& code) const {
    const auto row = db_.queryOne(u"SELECT KHBH, KHMC FROM JcxxKh WHERE KHBH = ?"_qs, {code});
    if (!row) return std::nullopt;
    return PosPerson{row->text(u"KHBH"_qs), row->text(u"KHMC"_qs)};
}

std::optional<PosPerson> PosCatalogue::salesperson(const QString& code) const {
    const auto row = db_.queryOne(u"SELECT GZBH, ZYXM FROM JcxxZY WHERE GZBH = ?"_qs, {code});
    if (!row) return std::nullopt;
    return PosPerson{row->text(u"GZBH"_qs), row->text(u"ZYXM"_qs)};
}

QVector<PosCurrency> PosCatalogue::currencies() const {
    QVector<PosCurrency> out;
    for (const Row& r : db_.query(u"SELECT HBDM, HBMC, HL FROM XSPOS_HB ORDER BY HBDM"_qs))
        out.append({r.text(u"HBDM"_qs), r.text(u"HBMC"_qs), r.number(u"HL"_qs)});
    return out;
}

// Returns the first match in list order, spelled as the list has it, e.g. list {"XL", "L"} and
// typed "xl" give "XL".
QString PosCatalogue::match(const QStringList& list, const QString& typed) {
    for (const QString& s : list)
        if (s.compare(typed, Qt::CaseInsensitive) == 0) return s;
    // With no match the result is a null QString.
    return {};
}

}  // namespace jinlv
