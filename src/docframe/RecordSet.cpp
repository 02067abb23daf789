/*
 * Keeps only the keys of a query's rows and reads the current row by key on demand, caching it by
 * position. Changes are collected as pending field values, which pendingWrite or deleteWrite turn
 * into a RecordWrite. Once the caller has stored that write, stored brings the key list in line
 * with it. Position -1 is before the first row and count() is past the last.
 */
#include "docframe/RecordSet.h"

#include "store/Database.h"

namespace jinlv {

// Returns the index of the first FROM that lies outside quotes and parentheses and stands as a
// whole word, or -1. In "SELECT (SELECT 1 FROM b) n FROM a" the inner FROM is at depth 1 and is
// skipped; FROMAGE and X_FROM fail the word checks.
int FromClauseStart(const QString& sql) {
    int depth = 0;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && (c == u'F' || c == u'f') &&
                   sql.mid(i, 4).compare(u"FROM"_qs, Qt::CaseInsensitive) == 0) {
            const bool startsWord = i == 0 || !(sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == u'_');
            const bool endsWord =
                i + 4 >= sql.size() || !(sql.at(i + 4).isLetterOrNumber() || sql.at(i + 4) == u'_');
            if (startsWord && endsWord) return i;
        }
    }
    return -1;
}

void RecordSet::moveTo(int row) {
    position_ = std::clamp(row, -1, count());
    // Any move leaves a deleted row behind.
    onDeletedRow_ = false;
}

void RecordSet::moveNext() {
    // From a deleted row the next one is the row that took its place.
    moveTo(onDeletedRow_ ? position_ : position_ + 1);
}

void RecordSet::movePrevious() {
    moveTo(position_ - 1);
}

void RecordSet::restore(const Snapshot& s) {
    keys_ = s.keys;
    position_ = s.position;
    onDeletedRow_ = s.onDeletedRow;
    // The cached row belonged to the old position.
    invalidate();
}

void RecordSet::setTable(const QString& table, const QString& keyField) {
    table_ = table;
    keyField_ = keyField;
    // The column map belonged to the previous table and is refilled on its next use.
    columns_.clear();
}

void RecordSet::open(const QString& selectFrom, const WhereClause& where, const QString& order) {
    if (table_.isEmpty() || keyField_.isEmpty())
        throw DbError(DbError::Kind::Statement, u"记录集没有指定数据表和关键字段"_qs);
    // Pending values of an earlier add or edit are dropped.
    cancelUpdate();
    selectFrom_ = selectFrom;
    const int from = FromClauseStart(selectFrom);
    // Only the keys are read here; a statement without a recognisable FROM is read whole.
    const QString keySql =
        from >= 0 ? u"SELECT "_qs + table_ + u'.' + keyField_ + u' ' + selectFrom.mid(from) : selectFrom;
    const RowSet rows = db_.query(keySql + where.text + u' ' + order, where.params);
    // With a FROM, the key is the only selected column. Otherwise it is found by name in the whole
    // result, and a result lacking it throws.
    const int keyColumn = from >= 0 ? 0 : rows.columns().indexOf(keyField_);
    if (keyColumn < 0) throw DbError(DbError::Kind::Statement, u"查询中没有关键字段 "_qs + keyField_);
    keys_.clear();
    keys_.reserve(rows.size());
    for (const Row& r : rows) keys_.push_back(r.value(keyColumn));
    open_ = true;
    // An empty result leaves the position before the first row.
    moveTo(keys_.isEmpty() ? -1 : 0);
    invalidate();
}

namespace {
// The aliases under which the current row carries its version and whether it is an entered document.
const QString kVersionAlias = u"NAV_ROWVER"_qs;
const QString kEnteredAlias = u"NAV_ENTERED"_qs;
}  // namespace

QString RecordSet::currentRowSql() const {
    const QString where = u" WHERE "_qs + table_ + u'.' + keyField_ + u" = ?"_qs;
    const int from = FromClauseStart(selectFrom_);
    // Without a recognisable FROM, the key condition is appended as it is, and no version or
    // entered state is read.
    if (from < 0) return selectFrom_ + where;
    // The version and the state are read with the row, so that they belong to exactly the values shown.
    QString extra;
    if (hasRowVersion())
        extra += u", COALESCE("_qs + table_ + u'.' + RowVersionColumn() + u", 0) AS "_qs + kVersionAlias;
    if (!statusColumn_.isEmpty())
        extra += u", CASE WHEN "_qs + EnteredCondition(table_ + u'.' + statusColumn_, enteredStatus_) +
                 u" THEN 1 ELSE 0 END AS "_qs + kEnteredAlias;
    return selectFrom_.left(from) + extra + u' ' + selectFrom_.mid(from) + where;
}

bool RecordSet::hasRowVersion() const {
    // Filled once per table, mapping each lowercased name to the table's own spelling.
    if (columns_.isEmpty())
        for (const QString& c : db_.columnsOf(table_)) columns_.insert(c.toLower(), c);
    return columns_.contains(RowVersionColumn().toLower());
}

qint64 RecordSet::currentVersion() const {
    const Row& row = current();
    // Returns -1 when the table has no version column or there is no current row.
    if (!row.has(kVersionAlias)) return -1;
    return row.value(kVersionAlias).toLongLong();
}

bool RecordSet::currentIsEntered() const {
    const Row& row = current();
    // A row read without the flag counts as entered; this happens when no status column is set or
    // there is no current row.
    return !row.has(kEnteredAlias) || row.value(kEnteredAlias).toInt() != 0;
}

const Row& RecordSet::current() const {
    static const Row none;
    // Before the first row, past the last or on a deleted row, the returned row is empty.
    if (position_ < 0 || position_ >= count() || onDeletedRow_) return none;
    if (!cached_ || cachedPosition_ != position_) {
        auto row = db_.queryOne(currentRowSql(), {keys_.at(position_)});
        // A key whose row is gone caches an empty row, which is read again only after a move or an
        // invalidation.
        cached_ = row ? *row : Row();
        cachedPosition_ = position_;
    }
    return *cached_;
}

QString RecordSet::columnName(const QString& name) const {
    if (columns_.isEmpty())
        for (const QString& c : db_.columnsOf(table_)) columns_.insert(c.toLower(), c);
    const auto it = columns_.constFind(name.toLower());
    if (it == columns_.constEnd())
        throw DbError(DbError::Kind::Statement, u"数据表 %1 没有字段 %2"_qs.arg(table_, name));
    return it.value();
}

void RecordSet::addNew() {
    cancelUpdate();
    editMode_ = EditMode::Adding;
}

void RecordSet::edit() {
    cancelUpdate();
    editMode_ = EditMode::Editing;
}

void RecordSet::setField(const QString& name, const QVariant& value) {
    const QString key = name.toLower();
    // The first setting of a field fixes its place among the written columns; a later setting only
    // replaces the value. An unknown name throws before anything is recorded.
    if (!pending_.contains(key)) pendingOrder_ << columnName(name);
    pending_.insert(key, value);
}

QVariant RecordSet::field(const QString& name) const {
    const auto it = pending_.constFind(name.toLower());
    // Pending values apply only during an add or edit. An add reads unset fields as null, not as
    // the current row's values.
    if (editMode_ != EditMode::None && it != pending_.constEnd()) return it.value();
    if (editMode_ == EditMode::Adding) return {};
    return current().value(name);
}

RecordWrite RecordSet::pendingWrite(qint64 versionAsRead) const {
    RecordWrite w;
    // Any mode other than adding builds an edit.
    w.kind = editMode_ == EditMode::Adding ? RecordWrite::Kind::Add : RecordWrite::Kind::Edit;
    w.table = table_;
    w.keyField = columnName(keyField_);
    if (w.kind == RecordWrite::Kind::Edit) {
        if (position_ < 0 || position_ >= count() || onDeletedRow_)
            throw DbError(DbError::Kind::Statement, u"没有当前记录"_qs);
        w.key = keys_.at(position_);
        w.rowVersion = versionAsRead;
        w.statusColumn = statusColumn_;
        w.enteredStatus = enteredStatus_;
    }
    w.columns = pendingOrder_;
    for (const QString& f : pendingOrder_) w.values << pending_.value(f.toLower());
    return w;
}

RecordWrite RecordSet::deleteWrite() const {
    if (position_ < 0 || position_ >= count() || onDeletedRow_)
        throw DbError(DbError::Kind::Statement, u"没有当前记录"_qs);
    RecordWrite w;
    w.kind = RecordWrite::Kind::Delete;
    w.table = table_;
    w.keyField = keyField_;
    w.key = keys_.at(position_);
    // The version is taken from the current row, which is read again if the cache was invalidated.
    w.rowVersion = currentVersion();
    w.statusColumn = statusColumn_;
    w.enteredStatus = enteredStatus_;
    return w;
}

void RecordSet::stored(const RecordWrite& write, const RecordWriteResult& result) {
    switch (write.kind) {
        case RecordWrite::Kind::Add:
            keys_.push_back(result.key);
            // The new key goes at the end of the keys, whatever the query's order.
            moveLast();
            break;
        case RecordWrite::Kind::Edit:
            // An edit may change the key, so the stored key replaces the old one.
            if (position_ >= 0 && position_ < count()) keys_[position_] = result.key;
            break;
        case RecordWrite::Kind::Delete:
            dropCurrent();
            break;
    }
    clearPending();
    invalidate();
}

void RecordSet::dropCurrent() {
    if (position_ < 0 || position_ >= count() || onDeletedRow_) return;
    // The position stays where it was, so it now indexes the row that followed, or count() if the
    // last row went. current() gives an empty row until the next move.
    keys_.removeAt(position_);
    onDeletedRow_ = true;
    invalidate();
}

void RecordSet::clearPending() {
    editMode_ = EditMode::None;
    pending_.clear();
    pendingOrder_.clear();
}

void RecordSet::cancelUpdate() {
    clearPending();
}

}  // namespace jinlv
