#include "store/Numbering.h"

#include <cmath>

#include "store/Database.h"

namespace jinlv {

namespace {
constexpr int kNumberWidth = 7;

const QString kOverflowNumber = u"溢出编号"_qs;

qint64 counterValue(const QVariant& v) {
    return static_cast<qint64>(std::llround(stored::toNumber(v)));
}

// The prefix and the padded counter; an overflowing counter gives the overflow text alone.
QString formatNumber(const Row& row, qint64 counter) {
    const QString padded = ZeroPad(counter, kNumberWidth);
    return padded == kOverflowNumber ? padded : row.text(u"QZMC"_qs).trimmed() + padded;
}
}  // namespace

QString ZeroPad(qint64 value, int width) {
    const QString digits = QString::number(value);
    if (digits.size() > width) return kOverflowNumber;
    return QString(width - digits.size(), u'0') + digits;
}

Outcome NumberNotice(const QString& number) {
    return number == kOverflowNumber ? Outcome::refused(u"编号溢出"_qs, NoticeIcon::Information)
                                     : Outcome::done();
}

QString PeekNumber(const Database& db, const QString& kind) {
    const auto row = db.queryOne(u"SELECT QZMC, BHZ FROM SysFzBh WHERE QZ = ?"_qs, {kind});
    if (!row) return {};
    return formatNumber(*row, counterValue(row->value(u"BHZ"_qs)) + 1);
}

QString TakeNumber(Database& db, const QString& kind) {
    // Inside a write transaction: SQLite takes the write lock before reading the counter, so a second copy of
    // the program waits for it instead of failing on a stale snapshot.
    std::optional<Row> row;
    db.transaction([&] {
        row = db.queryOne(
            u"UPDATE SysFzBh SET BHZ = COALESCE(BHZ, 0) + 1 WHERE QZ = ? RETURNING QZMC, BHZ"_qs, {kind});
    });
    if (!row) return {};
    return formatNumber(*row, counterValue(row->value(u"BHZ"_qs)));
}

}  // namespace jinlv
