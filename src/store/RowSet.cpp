/*
 * Holds query results as rows that share one Columns object, and turns stored values into text,
 * numbers, flags and dates. Columns maps each lower-cased name to its index. Row::value looks a
 * name up there, and each typed getter of Row passes that value to a converter in stored. A
 * missing column, a row without columns and a Null all reach the converters as an invalid or null
 * QVariant, and read as empty, 0, false or an invalid date.
 */
#include "store/RowSet.h"

#include <cmath>

namespace jinlv {

Columns::Columns(QStringList names) : names_(std::move(names)) {
    // When two names differ only in case, the later index replaces the earlier one, so lookups
    // find the last such column.
    for (int i = 0; i < names_.size(); ++i) byLowerName_.insert(names_[i].toLower(), i);
}

int Columns::indexOf(const QString& name) const {
    return byLowerName_.value(name.toLower(), -1);
}

QVariant Row::value(const QString& name) const {
    if (!columns_) return {};
    const int i = columns_->indexOf(name);
    // QVector::value gives a default QVariant for an index past the row's values, so a short row
    // reads as missing too.
    return i < 0 ? QVariant() : values_.value(i);
}

bool Row::isNull(const QString& name) const {
    const QVariant v = value(name);
    return !v.isValid() || v.isNull();
}

QString Row::text(const QString& name) const {
    return stored::toText(value(name));
}
Money Row::money(const QString& name) const {
    return Money::fromVariant(value(name));
}
qint64 Row::integer(const QString& name) const {
    return stored::toInteger(value(name));
}
double Row::number(const QString& name) const {
    return stored::toNumber(value(name));
}
bool Row::flag(const QString& name) const {
    return stored::toFlag(value(name));
}
QDate Row::date(const QString& name) const {
    return stored::toDate(value(name));
}

namespace stored {

QString toText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    // Dates become yyyy-MM-dd text whatever the locale.
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

double toNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    // True reads as -1 here and in toInteger.
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    // Native numeric types keep their own value. Other types, such as text, use the trimmed string
    // parse, and a parse that fails or gives infinity or NaN yields 0.
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Int ||
        v.metaType().id() == QMetaType::LongLong)
        return v.toDouble();
    return ok && std::isfinite(d) ? d : 0;
}

qint64 toInteger(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    // Integer types convert directly. Text such as " 42 " parses as 42, while "2.5" fails as an
    // integer and llround rounds it half away from zero to 3.
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return v.toLongLong();
        case QMetaType::Bool:
            return v.toBool() ? -1 : 0;
        default:
            break;
    }
    bool ok = false;
    const QString s = v.toString().trimmed();
    const qint64 i = s.toLongLong(&ok);
    if (ok) return i;
    const double d = s.toDouble(&ok);
    return ok && std::isfinite(d) ? static_cast<qint64>(std::llround(d)) : 0;
}

bool toFlag(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    const QString s = v.toString().trimmed().toLower();
    // Apart from true/false and t/f in any case, text is read as a number, so "1" is true and "0",
    // "abc" and empty text are false.
    if (s == u"true" || s == u"t") return true;
    if (s == u"false" || s == u"f") return false;
    return toNumber(v) != 0;
}

QDate toDate(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    // Only the first ten characters count, so a timestamp text with a time after its date still
    // yields the date. yyyy/MM/dd is tried second, and anything else gives an invalid date.
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(s.left(10), u"yyyy/MM/dd");
    return d;
}

}  // namespace stored
}  // namespace jinlv
