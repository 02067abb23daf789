#pragma once

#include <QDate>
#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "store/Money.h"

namespace jinlv {

// Column names of a result, looked up without regard to case.
class Columns {
public:
    explicit Columns(QStringList names);
    int indexOf(const QString& name) const;  // -1 when absent
    const QStringList& names() const { return names_; }
    int count() const { return names_.size(); }

private:
    QStringList names_;
    QHash<QString, int> byLowerName_;
};

// One row of a result. A missing column or Null reads as empty text, 0 or False.
class Row {
public:
    Row() = default;
    Row(QSharedPointer<const Columns> columns, QVector<QVariant> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    bool has(const QString& name) const { return columns_ && columns_->indexOf(name) >= 0; }
    QVariant value(const QString& name) const;
    QVariant value(int index) const { return values_.value(index); }
    bool isNull(const QString& name) const;

    QString text(const QString& name) const;  // Null → ""
    QString trimmed(const QString& name) const { return text(name).trimmed(); }
    Money money(const QString& name) const;     // Null or not a number → 0
    qint64 integer(const QString& name) const;  // Null or not a number → 0
    double number(const QString& name) const;   // Null or not a number → 0
    bool flag(const QString& name) const;       // Null → False; any non-zero number → True
    QDate date(const QString& name) const;      // Null → invalid date

    const QVector<QVariant>& values() const { return values_; }
    const Columns* columns() const { return columns_.data(); }

private:
    QSharedPointer<const Columns> columns_;
    QVector<QVariant> values_;
};

// The rows of one query, in the order the engine gave them.
class RowSet {
public:
    RowSet() : columns_(QSharedPointer<const Columns>::create(QStringList{})) {}
    RowSet(QSharedPointer<const Columns> columns, QVector<Row> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}

    int size() const { return rows_.size(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    const Row& at(int i) const { return rows_.at(i); }
    const Row& first() const { return rows_.first(); }
    const Columns& columns() const { return *columns_; }
    QSharedPointer<const Columns> sharedColumns() const { return columns_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    QVector<Row>& rows() { return rows_; }

private:
    QSharedPointer<const Columns> columns_;
    QVector<Row> rows_;
};

// Conversions used by Row and by anyone who holds a raw stored value.
namespace stored {
QString toText(const QVariant& v);
qint64 toInteger(const QVariant& v);
double toNumber(const QVariant& v);
bool toFlag(const QVariant& v);
QDate toDate(const QVariant& v);
}  // namespace stored

}  // namespace jinlv
