#include "store/SystemParameters.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

SystemRow SystemRowFrom(const Row& r) {
    return SystemRow{r.text(u"SYSID"_qs), r.date(u"SYSDATE"_qs), r.integer(u"SYSVAL"_qs),
                     r.text(u"SYSTEXT"_qs)};
}

void SystemParameters::reload() {
    const RowSet rs = db_.query(u"SELECT SYSID, SYSDATE, SYSVAL, SYSTEXT FROM SYSFZXX"_qs);
    stale_ = false;
    rows_.clear();
    index_.clear();
    rows_.reserve(rs.size());
    for (const Row& r : rs) {
        const SystemRow s = SystemRowFrom(r);
        if (!index_.contains(s.SYSID)) index_.insert(s.SYSID, rows_.size());
        rows_.append(s);
    }
}

void SystemParameters::reloadIfStale() const {
    if (stale_) const_cast<SystemParameters*>(this)->reload();
}

const QVector<SystemRow>& SystemParameters::rows() const {
    reloadIfStale();
    return rows_;
}

const SystemRow* SystemParameters::find(const QString& name) const {
    reloadIfStale();
    const auto it = index_.constFind(name);
    return it == index_.constEnd() ? nullptr : &rows_[it.value()];
}

SystemRow* SystemParameters::findMutable(const QString& name) {
    reloadIfStale();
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
    db_.exec(
        u"INSERT INTO SYSFZXX (SYSID, SYSVAL) SELECT ?, 0 WHERE NOT EXISTS (SELECT 1 FROM SYSFZXX WHERE SYSID = ?)"_qs,
        {name, name});
}

SystemRow* SystemParameters::heldRow(const QString& name) {
    if (SystemRow* r = findMutable(name)) return r;
    index_.insert(name, rows_.size());
    rows_.append(SystemRow{name, {}, 0, {}});
    return &rows_.last();
}

void SystemParameters::holdAfterCommit(const QString& name, std::function<void(SystemRow&)> apply) {
    db_.afterCommit([this, name, apply = std::move(apply)] { apply(*heldRow(name)); });
    db_.afterRollback([this] { stale_ = true; });
}

void SystemParameters::SetSysValue(const QString& name, qint64 value) {
    db_.transaction([&] {
        ensureRow(name);
        db_.exec(u"UPDATE SYSFZXX SET SYSVAL = ? WHERE SYSID = ?"_qs, {value, name});
        holdAfterCommit(name, [value](SystemRow& r) { r.SYSVAL = value; });
    });
}

void SystemParameters::SetSysText(const QString& name, const QString& text) {
    db_.transaction([&] {
        ensureRow(name);
        db_.exec(u"UPDATE SYSFZXX SET SYSTEXT = ? WHERE SYSID = ?"_qs, {text, name});
        holdAfterCommit(name, [text](SystemRow& r) { r.SYSTEXT = text; });
    });
}

void SystemParameters::SetSysDate(const QString& name, const QDate& date) {
    db_.transaction([&] {
        ensureRow(name);
        db_.exec(u"UPDATE SYSFZXX SET SYSDATE = ? WHERE SYSID = ?"_qs, {date, name});
        holdAfterCommit(name, [date](SystemRow& r) { r.SYSDATE = date; });
    });
}

qint64 SystemParameters::NextPostingSequence() {
    const QString name = u"库存记帐顺序"_qs;
    qint64 next = 0;
    db_.transaction([&] {
        const QVariant v = db_.scalar(
            u"UPDATE SYSFZXX SET SYSVAL = COALESCE(SYSVAL, 0) + 1 WHERE SYSID = ? RETURNING SYSVAL"_qs,
            {name});
        next = v.isValid() && !v.isNull() ? v.toLongLong() : 0;
        if (next != 0) holdAfterCommit(name, [next](SystemRow& r) { r.SYSVAL = next; });
    });
    return next;
}

}  // namespace jinlv
