/*
 * Reads and writes the open accounting period, which is kept as rows of SYSFZXX keyed by SYSID,
 * and does the arithmetic on yyyymm period numbers (year * 100 + month). lockOpen first takes the
 * row lock through lockRow, then reads three rows in one query and fills the struct from whichever
 * of them exist. StoreOpenPeriod writes the period back through an update-or-insert helper, inside
 * the caller's transaction.
 */
#include "posting/ClosingPeriod.h"

#include "store/Database.h"
#include "store/LoginContext.h"

namespace jinlv {

namespace {

// Three placeholders, bound to the three SYSID names; the rows come back in no set order, so
// lockOpen tells them apart by SYSID.
const QString kSelect = u"SELECT SYSID, SYSDATE, SYSVAL, SYSTEXT FROM SYSFZXX WHERE SYSID IN (?, ?, ?)"_qs;

}  // namespace

void ClosingPeriod::lockRow(Database& db) {
    // SQLite: the write transaction already holds the database's write lock. PostgreSQL: lock the period row,
    // which an approval reads with FOR SHARE before it posts.
    if (db.engine() == Engine::Postgres)
        db.query(u"SELECT SYSID FROM SYSFZXX WHERE SYSID = ? FOR UPDATE"_qs, {u"当前会计期"_qs});
}

ClosingPeriod ClosingPeriod::lockOpen(Database& db) {
    // The lock comes before the SELECT so that, on PostgreSQL, the values are read from a row no
    // other transaction can change until this one ends.
    lockRow(db);
    ClosingPeriod p;
    const RowSet rows = db.query(kSelect, {u"当前会计期"_qs, u"启用会计期"_qs, u"结帐日期"_qs});
    for (const Row& r : rows) {
        const QString id = r.text(u"SYSID"_qs);
        if (id == u"当前会计期"_qs) {
            p.year = r.text(u"SYSTEXT"_qs).trimmed().toInt();
            p.month = static_cast<int>(r.integer(u"SYSVAL"_qs));
            p.start = r.date(u"SYSDATE"_qs);
        } else if (id == u"启用会计期"_qs) {
            p.firstYear = r.text(u"SYSTEXT"_qs).trimmed().toInt();
            p.firstMonth = static_cast<int>(r.integer(u"SYSVAL"_qs));
        } else {
            // Any row that is neither of the two named ids is the third one asked for, "结帐日期",
            // whose SYSVAL is the offset in days.
            p.closingDayOffset = static_cast<int>(r.integer(u"SYSVAL"_qs));
        }
    }
    // A missing "当前会计期" row leaves year and month at 0 and is refused here.
    if (p.year < 1 || p.month < 1 || p.month > 12)
        throw DbError(DbError::Kind::Statement, u"系统参数中没有有效的当前会计期，请先启用套帐"_qs);
    // Example: with no stored SYSDATE, period 2004-12 and offset -5 give 2004-11-26.
    if (!p.start.isValid()) p.start = PeriodStartOf(p.year, p.month, p.closingDayOffset);
    p.end = PeriodEndFor(p.start);
    return p;
}

int ClosingPeriod::openNumber(Database& db) {
    const auto r = db.queryOne(u"SELECT SYSVAL, SYSTEXT FROM SYSFZXX WHERE SYSID = ?"_qs, {u"当前会计期"_qs});
    if (!r) return 0;
    // Example: SYSTEXT " 2004" and SYSVAL 12 give 200412; no row gives 0.
    return r->text(u"SYSTEXT"_qs).trimmed().toInt() * 100 + static_cast<int>(r->integer(u"SYSVAL"_qs));
}

namespace {

// An update is tried first, and an insert runs only when it matched no row. An invalid `date`
// leaves SYSDATE unchanged on update and inserts a null QDate.
void setSystemRow(Database& db, const QString& id, const QVariant& date, qint64 value, const QString& text) {
    const QString column = date.isValid() ? u"SYSDATE = ?, "_qs : QString();
    QVariantList params;
    if (date.isValid()) params << date;
    params << value << text << id;
    if (db.exec(u"UPDATE SYSFZXX SET "_qs + column + u"SYSVAL = ?, SYSTEXT = ? WHERE SYSID = ?"_qs, params) ==
        0)
        db.exec(u"INSERT INTO SYSFZXX (SYSID, SYSDATE, SYSVAL, SYSTEXT) VALUES (?, ?, ?, ?)"_qs,
                {id, date.isValid() ? date : QVariant(QMetaType::fromType<QDate>()), value, text});
}

}  // namespace

void StoreOpenPeriod(Database& db, int period, int closingDayOffset) {
    // Example: 200412 splits into year 2004 and month 12.
    const int year = period / 100, month = period % 100;
    setSystemRow(db, u"当前会计期"_qs, PeriodStartOf(year, month, closingDayOffset), month,
                 QString::number(year));
    setSystemRow(db, u"库存记帐顺序"_qs, QVariant(), 0, QString::number(period));
}

QDate PeriodStartOf(int year, int month, int closingDayOffset) {
    return QDate(year, month, 1).addDays(closingDayOffset);
}

int NextPeriodNumber(int period) {
    const int y = period / 100, m = period % 100;
    // Example: 200412 gives 200501, and 200403 gives 200404.
    return m >= 12 ? (y + 1) * 100 + 1 : y * 100 + m + 1;
}

int PreviousPeriodNumber(int period) {
    const int y = period / 100, m = period % 100;
    // Example: 200501 gives 200412.
    return m <= 1 ? (y - 1) * 100 + 12 : y * 100 + m - 1;
}

}  // namespace jinlv
