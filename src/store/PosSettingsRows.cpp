#include "store/PosSettingsRows.h"

#include "store/Database.h"

namespace jinlv {

void PosSettingsRows::load(const Database& db) {
    rows_.clear();
    for (const Row& r : db.query(u"SELECT SYSID, ID, SYSDATE, SYSVAL, SYSTEXT FROM XSPOS_Sysxx"_qs))
        rows_.append({r.text(u"SYSID"_qs), r.integer(u"ID"_qs), r.date(u"SYSDATE"_qs),
                      r.integer(u"SYSVAL"_qs), r.text(u"SYSTEXT"_qs)});
}

const PosSettingRow* PosSettingsRows::find(const QString& id) const {
    for (const PosSettingRow& r : rows_)
        if (r.SYSID == id) return &r;
    return nullptr;
}

QString PosSettingsRows::text(const QString& id) const {
    const PosSettingRow* r = find(id);
    return r ? r->SYSTEXT.trimmed() : QString();
}

qint64 PosSettingsRows::value(const QString& id) const {
    const PosSettingRow* r = find(id);
    return r ? r->SYSVAL : 0;
}

}  // namespace jinlv
