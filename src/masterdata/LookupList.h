#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "docframe/WhereClause.h"

namespace jinlv {

class Database;

// A field and value written into every new row of a lookup table (ComKey/ComKeyValue and the like).
struct LookupKey {
    QString field;
    QVariant value;
};

// The rows of a one-column lookup table that a lookup combo shows and maintains (ComBoRs with ComBofd):
// a table, optionally narrowed by a condition, and the field listed.
class LookupList {
public:
    LookupList() = default;
    // Table and field are names from the program, never typed text; anything but a plain name is refused.
    LookupList(Database& db, const QString& table, const QString& field, WhereClause where = {});

    bool isSet() const { return db_ != nullptr; }
    const QString& field() const { return field_; }

    // The non-blank values of the field, in the table's order. Throws DbError.
    QStringList values() const;
    // Adds a row with the keys that are set (a key with an empty field name is skipped) and the text. Throws.
    void add(const QString& text, const QVector<LookupKey>& keys = {}) const;
    // Deletes every row (of the narrowed set) whose field equals the text. Throws DbError.
    void remove(const QString& text) const;

private:
    Database* db_ = nullptr;
    QString table_;
    QString field_;
    WhereClause where_;
};

// The text cut to a field's size (0: no limit).
QString CutToFieldSize(const QString& text, int size);

}  // namespace jinlv
