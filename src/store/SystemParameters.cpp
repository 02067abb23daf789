#include "store/SystemParameters.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

void SystemParameters::reload() {
    const RowSet rs = db_.query(u"SELECT SYSID, SYSDATE, SYSVAL, SYSTEXT FROM SYSFZXX"_qs);
    rows_.clear();
    index_.clear();
    rows_.reserve(rs.size());
    for (const Row& r : rs) {
        SystemRow s{r.text(u"SYSID"_qs), r.date(u"SYSDATE"_qs), r.integer(u"SYSVAL"_qs), r.text(u"SYSTEXT"_qs)};
        if (!index_.contains(s.SYSID)) index_.insert(s.SYSID, rows_.size());
        rows_.append(s);
    }
}

const SystemRow* SystemParameters::find(const QString& name) const {
    const auto it = index_.constFind(name);
    return it == index_.constEnd() ? nullptr : &rows_[it.value()];
}

SystemRow* SystemParameters::findMutable(const QString& name) {
    const auto it = index_.constFind(name);
    return it == index_.constEnd() ? nullptr : &rows_[it.value()];
}

qint64 SystemParameters::SysValueOf(const QString& name) const {
    const SystemRow* r = find(name);
    return r ? r->SYSVAL : 0;
}

QString SystemParameters::SysTextOf(const QString& name) const {
    const SystemRow* r = find(name);
    return r ? NzText(r->SYSTEXT) : QString();
}

QDate SystemParameters::SysDateOf(const QString& name) const {
    const SystemRow* r = find(name);
    return r ? r->SYSDATE : QDate();
}

// Adds the row in the database when it is missing; the held row follows once the write has committed.
void SystemParameters::ensureRow(const QString& name) {
    db_.exec(u"INSERT INTO SYSFZXX (SYSID, SYSVAL) SELECT ?, 0 WHERE NOT EXISTS (SELECT 1 FROM SYSFZXX WHERE SYSID = ?)"_qs,
             {name, name});
}

SystemRow* SystemParameters::heldRow(const QString& name) {
    if (SystemRow* r = findMutable(name)) return r;
    index_.insert(name, rows_.size());
    rows_.append(SystemRow{name, {}, 0, {}});
    return &rows_.last();
}

void SystemParameters::SetSysValue(const QString& name, qint64 value) {
    db_.transaction([&] {
        ensureRow(name);
        db_.exec(u"UPDATE SYSFZXX SET SYSVAL = ? WHERE SYSID = ?"_qs, {value, name});
    });
    heldRow(name)->SYSVAL = value;
}

void SystemParameters::SetSysText(const QString& name, const QString& text) {
    db_.transaction([&] {
        ensureRow(name);
        db_.exec(u"UPDATE SYSFZXX SET SYSTEXT = ? WHERE SYSID = ?"_qs, {text, name});
    });
    heldRow(name)->SYSTEXT = text;
}

void SystemParameters::SetSysDate(const QString& name, const QDate& date) {
    db_.transaction([&] {
        ensureRow(name);
        db_.exec(u"UPDATE SYSFZXX SET SYSDATE = ? WHERE SYSID = ?"_qs, {date, name});
    });
    heldRow(name)->SYSDATE = date;
}

qint64 SystemParameters::NextPostingSequence() {
    const QString name = u"库存记帐顺序"_qs;
    QVariant v;
    db_.transaction([&] {
        v = db_.scalar(u"UPDATE SYSFZXX SET SYSVAL = COALESCE(SYSVAL, 0) + 1 WHERE SYSID = ? RETURNING SYSVAL"_qs, {name});
    });
    if (!v.isValid() || v.isNull()) return 0;
    const qint64 next = v.toLongLong();
    if (SystemRow* r = findMutable(name)) r->SYSVAL = next;
    return next;
}

}  // namespace jinlv
