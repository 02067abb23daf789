#include "store/CompanyRow.h"

#include <QStringList>

#include "store/Database.h"

namespace jinlv {

namespace {
const QStringList kFields = {u"GSMC"_qs, u"YWMC"_qs, u"GSDZ"_qs, u"YWDZ"_qs,   u"TEL"_qs,
                             u"FAX"_qs,  u"LXR"_qs,  u"YZBM"_qs, u"e_Mail"_qs, u"Net"_qs,
                             u"FRDB"_qs, u"ZJL"_qs,  u"SJ"_qs,   u"YHZH"_qs,   u"NSRH"_qs};

QString* fieldOf(CompanyRecord& c, int i) {
    QString* fields[] = {&c.GSMC,   &c.YWMC, &c.GSDZ, &c.YWDZ, &c.TEL, &c.FAX,  &c.LXR, &c.YZBM,
                         &c.e_Mail, &c.Net,  &c.FRDB, &c.ZJL,  &c.SJ,  &c.YHZH, &c.NSRH};
    return fields[i];
}
}  // namespace

CompanyRecord LoadCompanyRow(const Database& db) {
    const auto row = db.queryOne(u"SELECT "_qs + kFields.join(u", "_qs) + u" FROM FZGsXx"_qs);
    CompanyRecord c;
    if (row)
        for (int i = 0; i < kFields.size(); ++i) *fieldOf(c, i) = row->text(kFields[i]);
    return c;
}

void SaveCompanyRow(Database& db, const CompanyRecord& company) {
    CompanyRecord c = company;
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < kFields.size(); ++i) {
        sets << kFields[i] + u" = ?"_qs;
        params << *fieldOf(c, i);
    }
    db.transaction([&] {
        db.exec(u"INSERT INTO FZGsXx (GSMC) SELECT ' ' WHERE NOT EXISTS (SELECT 1 FROM FZGsXx)"_qs);
        db.exec(u"UPDATE FZGsXx SET "_qs + sets.join(u", "_qs), params);
    });
}

}  // namespace jinlv
