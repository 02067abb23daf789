/*
 * Wraps a one-column lookup table. The constructor checks the table and field names, values()
 * lists the field through the optional where condition, and add and remove build INSERT and DELETE
 * statements whose values all go in as parameters.
 */
#include "masterdata/LookupList.h"

#include "docframe/QueryColumn.h"
#include "store/Database.h"

namespace jinlv {

LookupList::LookupList(Database& db, const QString& table, const QString& field, WhereClause where)
    : db_(&db), table_(table), field_(field), where_(std::move(where)) {
    // The names are pasted into the statement text, so only plain names pass; anything else throws
    // before the object exists.
    if (!IsPlainName(table) || !IsPlainName(field))
        throw DbError(DbError::Kind::Statement, u"查找表名称不正确：%1.%2"_qs.arg(table, field));
}

QStringList LookupList::values() const {
    QStringList out;
    // A default-constructed list has no database and lists nothing.
    if (!db_) return out;
    const RowSet rows =
        db_->query(u"SELECT "_qs + field_ + u" FROM "_qs + table_ + where_.text, where_.params);
    for (const Row& r : rows) {
        const QString v = r.text(field_);
        // Blank values are left out, but the values that are listed keep their spaces.
        if (!v.trimmed().isEmpty()) out << v;
    }
    return out;
}

void LookupList::add(const QString& text, const QVector<LookupKey>& keys) const {
    QStringList fields;
    QVariantList values;
    for (const LookupKey& k : keys) {
        if (k.field.isEmpty()) continue;
        if (!IsPlainName(k.field))
            throw DbError(DbError::Kind::Statement, u"字段名称不正确：%1"_qs.arg(k.field));
        fields << k.field;
        values << k.value;
    }
    // The listed field always comes last, after the keys in their given order.
    fields << field_;
    values << text;
    QStringList marks;
    for (int i = 0; i < fields.size(); ++i) marks << u"?"_qs;
    db_->exec(u"INSERT INTO "_qs + table_ + u" ("_qs + fields.join(u", "_qs) + u") VALUES ("_qs +
                  marks.join(u", "_qs) + u')',
              values);
}

void LookupList::remove(const QString& text) const {
    // The where condition's body is joined with AND after the field test, and its parameters
    // follow the text's, which matches the marker order.
    const QString narrowed = where_.isEmpty() ? QString() : u" AND ("_qs + where_.body() + u')';
    db_->exec(u"DELETE FROM "_qs + table_ + u" WHERE "_qs + field_ + u" = ?"_qs + narrowed,
              QVariantList{text} + where_.params);
}

// With size 3, "abcd" becomes "abc"; a size of zero or less returns the text unchanged.
QString CutToFieldSize(const QString& text, int size) {
    return size > 0 ? text.left(size) : text;
}

}  // namespace jinlv
