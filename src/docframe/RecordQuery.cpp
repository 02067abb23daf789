/*
 * Loads a named query's columns and FROM clause, runs it with a condition and order, and serves
 * the list grid's cell texts through a permutation of the result rows. fill resets that
 * permutation and numbers every record, and sort reorders only the permutation. Marks are kept per
 * result record, so they stay with their record in any grid order.
 */
#include "docframe/RecordQuery.h"

#include <algorithm>

#include "store/AmountDecimals.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/Notice.h"

namespace jinlv {

// An entry's index is its sort code: odd codes ascend and even codes from 2 descend.
const QStringList& RecordQuery::SortMethods() {
    static const QStringList methods{u"无"_qs,
                                     u"一般升序"_qs,
                                     u"一般降序"_qs,
                                     u"数值升序"_qs,
                                     u"数值降序"_qs,
                                     u"字符串升序(不区分大小写)"_qs,
                                     u"字符串降序(不区分大小写)"_qs,
                                     u"字符串升序(区分大小写)"_qs,
                                     u"字符串降序(区分大小写)"_qs};
    return methods;
}

void RecordQuery::open(const QString& cxmc) {
    cxmc_ = cxmc;
    columns_ = LoadQueryColumns(db_, cxmc);
    join_ = LoadQueryJoin(db_, cxmc);
    amountDecimals_ = StoredAmountDecimals(db_);
    clear();
}

QStringList RecordQuery::headers() const {
    QStringList out{u"序号"_qs};
    for (const QueryColumn& c : columns_) out << c.CfieldName;
    return out;
}

void RecordQuery::clear() {
    rows_ = RowSet();
    order_.clear();
    marks_.clear();
}

bool RecordQuery::fill(const WhereClause& where, const QString& order) {
    // Cleared first, so a refused or empty fill leaves no stale rows, order or marks behind.
    clear();
    if (columns_.isEmpty()) {
        notify(NoticeIcon::Information, u"请选择显示项目"_qs);
        return false;
    }
    QStringList names;
    for (const QueryColumn& c : columns_) names << c.qualifiedName();
    // The condition's text follows the join after one space; the order text is appended with no
    // separator of its own.
    const QString sql =
        u" SELECT "_qs + names.join(u", "_qs) + u" From "_qs + join_ + u' ' + where.text + order;
    rows_ = db_.query(sql, where.params);
    if (rows_.isEmpty()) {
        notify(NoticeIcon::Information, u"无查询记录"_qs);
        return false;
    }
    // Grid row i shows result row i until sort runs.
    order_.resize(rows_.size());
    for (int i = 0; i < order_.size(); ++i) order_[i] = i;
    marks_.fill(Numbered, rows_.size());
    return true;
}

QString RecordQuery::valueText(int record, int column) const {
    if (column == 0) {
        switch (marks_.at(record)) {
            case Numbered:
                // This is the 1-based result row, not the grid row, so the numbers travel with
                // their records when the grid is sorted.
                return QString::number(record + 1);
            case Cleared:
                return {};
            case Marked:
                return u"S"_qs;
        }
    }
    // Data columns are shifted by one past the number column.
    const QVariant v = rows_.at(record).value(column - 1);
    if (v.isNull()) return {};
    const int type = columns_.at(column - 1).FieldType;
    if (type == FieldDate || v.metaType().id() == QMetaType::QDate) return DateToYmd(stored::toDate(v));
    if (type == FieldCurrency) return FormatMoney(v, amountDecimals_);
    // Yes/no columns read as the screens show them: the sex as 男/女, any other as 是/否.
    if (type == FieldYesNo) {
        const bool yes = stored::toFlag(v);
        if (columns_.at(column - 1).FieldName.compare(u"XB"_qs, Qt::CaseInsensitive) == 0)
            return yes ? u"男"_qs : u"女"_qs;
        return yes ? u"是"_qs : u"否"_qs;
    }
    return stored::toText(v);
}

QString RecordQuery::cellText(int row, int column) const {
    return valueText(order_.at(row), column);
}

bool RecordQuery::sort(int column, int method) {
    if (column < 0 || method < 0 || column >= columnCount() || method >= SortMethods().size()) {
        notify(NoticeIcon::Information, u"请选择排序的方式或字段"_qs);
        return false;
    }
    if (method == 0 || rows_.isEmpty()) return true;
    const bool descending = method % 2 == 0;
    // Keys are computed once per record: a comparison then costs no formatting.
    QVector<QString> text(rows_.size());
    QVector<double> number(rows_.size());
    QVector<bool> isNumber(rows_.size());
    for (int r = 0; r < rows_.size(); ++r) {
        text[r] = valueText(r, column);
        bool ok = false;
        // Thousands separators are stripped, so "1,234.50" keys as 1234.5. A text that does not
        // parse keys as 0 and counts as non-numeric.
        number[r] = QString(text[r]).remove(u',').trimmed().toDouble(&ok);
        isNumber[r] = ok;
        if (!ok) number[r] = 0;
    }
    auto less = [&](int a, int b) -> bool {
        switch (method) {
            case 1:
            case 2:  // generic: numbers by value before texts by text
                // Numbers come before texts when ascending; descending swaps the arguments, which
                // puts texts first.
                if (isNumber[a] != isNumber[b]) return isNumber[a];
                if (isNumber[a]) return number[a] < number[b];
                return text[a].compare(text[b], Qt::CaseInsensitive) < 0;
            case 3:
            case 4:
                // Non-numeric texts all compare as 0 here.
                return number[a] < number[b];
            case 5:
            case 6:
                return text[a].compare(text[b], Qt::CaseInsensitive) < 0;
            default:
                return text[a].compare(text[b], Qt::CaseSensitive) < 0;
        }
    };
    // Only the permutation is sorted, starting from its current state. Because the sort is stable,
    // ties keep their present grid order, so an earlier sort breaks the ties of a later one.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return descending ? less(b, a) : less(a, b); });
    return true;
}

void RecordQuery::toggleMark(int row) {
    Mark& m = marks_[order_.at(row)];
    // A numbered row is cleared by its first toggle and marked by its second.
    m = m == Cleared ? Marked : Cleared;
}

QList<int> RecordQuery::markedRecords() const {
    QList<int> out;
    // Walks the grid rows, so the list follows the current sort from top to bottom.
    for (int row = 0; row < order_.size(); ++row)
        if (marks_.at(order_.at(row)) == Marked) out << order_.at(row) + 1;
    return out;
}

QStringList RecordQuery::markedFirstColumnTexts() const {
    QStringList out;
    for (int row = 0; row < order_.size(); ++row)
        if (marks_.at(order_.at(row)) == Marked) out << cellText(row, 1).trimmed();
    return out;
}

}  // namespace jinlv
