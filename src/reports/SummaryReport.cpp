/*
 * Builds a summary report grid from document lines. SummaryQueryText writes one grouped query per
 * member, and Filler turns its ordered rows into data rows, subtotal rows and a final "合计" row. An
 * inner query sums the lines per member key; the goods master and, where needed, the partner table
 * are then left-joined for names and prices. Filler streams the rows once and keeps three
 * accumulators: the pending grid row, the current group and the grand total, and each query row
 * adds into all three. BuildSummaryReport binds the request's condition, runs the query and
 * returns the filled table.
 */
#include "reports/SummaryReport.h"

#include <QHash>
#include <QSet>

#include "reports/BoundCondition.h"
#include "reports/DocumentSource.h"
#include "reports/ReportCells.h"
#include "reports/ReportReading.h"
#include "reports/SummaryMember.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {

using S = CellSource;

// The signed sums of one query row, a grid row, a group or the whole report.
struct Sums {
    // Quantity is a plain double; the others are Money. Each field takes the query alias of the
    // same letters: je JE, se SE, js JS, zr ZR, dje DJE, dse DSE, djs DJS, jjje JJJE, xjje XJJE.
    double qty = 0;
    Money je, se, js, zr, dje, dse, djs, jjje, xjje;
    // Filler calls this with each query row's sums for the pending row, the group and the grand
    // total alike.
    void add(const Sums& o) {
        qty += o.qty;
        je += o.je, se += o.se, js += o.js, zr += o.zr, dje += o.dje, dse += o.dse, djs += o.djs;
        jjje += o.jjje, xjje += o.xjje;
    }
};

// The SQL expression of a key over the header (H) and line (L) tables; only the partner column
// depends on the source. The inner query both selects and groups by these expressions.
QString keyExpression(const DocumentSource& source, KeyField key) {
    switch (key) {
        case KeyField::Date:
            return u"H.KPRQ"_qs;
        case KeyField::Goods:
            return u"L.SPBH"_qs;
        case KeyField::Colour:
            return u"L.SPYS"_qs;
        case KeyField::Size:
            return u"L.SPGG"_qs;
        case KeyField::Partner:
            return u"H."_qs + source.partnerColumn;
        case KeyField::Employee:
            return u"H.GZBH"_qs;
        case KeyField::Cashier:
            return u"H.CZRY"_qs;
    }
    // Reached only for a value outside the enum, giving an empty expression.
    return {};
}

// Tells whether any of the member's columns shows one of the sources. The query builders use it to
// select only the columns some cell needs.
bool shows(const SummaryMember& m, std::initializer_list<S> sources) {
    for (const ColumnSpec& c : m.columns)
        for (S s : sources)
            if (c.source == s) return true;
    return false;
}

// The partner table is joined for its name, either for a PartnerName column or for the heading
// rows.
bool needsPartnerTable(const SummaryMember& m) {
    return m.partnerHeading || shows(m, {S::PartnerName});
}

// The sums a member's columns read from the lines, grouped by its keys, as "expression AS alias". The goods
// master's and the partner's values are joined to the groups afterwards: a group holds one goods, so a sum of
// quantity × price is the group's quantity × that goods' price.
QStringList groupColumns(const DocumentSource& src, const SummaryMember& m) {
    // SL and JE are always selected: SL feeds the quantities and the joined price products, and JE
    // feeds the amounts and per-piece prices.
    QStringList out{src.signedSum(u"L.SL"_qs) + u" AS SL"_qs, src.signedSum(u"L.JE"_qs) + u" AS JE"_qs};
    auto need = [&](std::initializer_list<S> s, const QString& column) {
        if (shows(m, s)) out << column;
    };
    // MIN returns one staff name per group, as the grouped query needs an aggregate for a non-key
    // column.
    need({S::EmployeeName}, u"MIN(H."_qs + src.staffName + u") AS STAFF"_qs);
    need({S::Tax}, src.signedSum(u"L.SE"_qs) + u" AS SE"_qs);
    need({S::Gross}, src.signedSum(u"L.JSHJ"_qs) + u" AS JS"_qs);
    need({S::Allowance}, src.signedSum(u"L.ZRJE"_qs) + u" AS ZR"_qs);
    need({S::LinePriceAmount}, src.signedSum(u"L.DJ * L.SL"_qs) + u" AS DJE"_qs);
    need({S::LineTax}, src.signedSum(u"(L.HSDJ - L.DJ) * L.SL"_qs) + u" AS DSE"_qs);
    need({S::LineGross}, src.signedSum(u"L.HSDJ * L.SL"_qs) + u" AS DJS"_qs);
    // The discount is also taken by MIN. texts prints it only in data rows.
    need({S::Discount}, u"MIN(L.ZK) AS ZK"_qs);
    // ADJ exists only for sources with averageLinePrice. For those, texts shows it as the unit
    // price instead of JE ÷ SL.
    if (src.averageLinePrice) need({S::UnitPrice}, u"AVG(L.DJ) AS ADJ"_qs);
    return out;
}

// The goods and partner values joined to the groups.
QStringList joinedColumns(const DocumentSource& src, const SummaryMember& m) {
    QStringList out;
    auto need = [&](std::initializer_list<S> s, const QString& column) {
        if (shows(m, s)) out << column;
    };
    need({S::GoodsName}, u"G.PartName AS PartName"_qs);
    need({S::Unit}, u"G.PartUnit AS PartUnit"_qs);
    // SPLB is selected whenever the member has sizes, because run passes it to ReportSizeColumn to
    // place each size in its column.
    if (m.hasSizes()) out << u"G.SPLB AS SPLB"_qs;
    if (needsPartnerTable(m)) out << u"P."_qs + src.partnerName + u" AS PNAME"_qs;
    // Computed per group after grouping. For example, a group with SL 3 and JG2 40 gives JJJE 120.
    // Both margin columns need it.
    need({S::CostAmount, S::PriceMargin, S::PaidMargin}, u"A.SL * G.JG2 AS JJJE"_qs);
    need({S::SaleAmount, S::PriceMargin, S::PriceAllowance, S::PaidMargin}, u"A.SL * G.JG1 AS XJJE"_qs);
    need({S::SalePrice}, u"G.JG1 AS JG1"_qs);
    need({S::CostPrice}, u"G.JG2 AS JG2"_qs);
    return out;
}

// The grid row being filled: several query rows (its sizes) add into it.
struct GridRow {
    // run compares this with each query row's key to tell where the grid row ends. Sizes are
    // columns of the row, not part of its key.
    QVector<QVariant> keys;  // the member's keys except the size
    QString goodsCode, goodsName, unit, colour, partnerCode, partnerName, employeeCode, employeeName, cashier;
    QDate date;
    QVariant jg1, jg2, zk;
    double averagePrice = 0;
    // One quantity per size heading. sizeUsed marks the sizes some query row filled, so a data row
    // leaves the others blank.
    QVector<double> sizes;
    QVector<bool> sizeUsed;
    Sums sums;
};

enum class RowKind { Data, Subtotal, Total };

// Where the named columns of the member's query sit; -1 for those it does not select.
struct Columns {
    // Looked up by alias because the optional columns vary by member. Key columns are read by
    // position instead.
    int name = -1, unit = -1, splb = -1, pname = -1, staff = -1, jg1 = -1, jg2 = -1, zk = -1, adj = -1;
    int sl = -1, je = -1, se = -1, js = -1, zr = -1, dje = -1, dse = -1, djs = -1, jjje = -1, xjje = -1;
    Columns() = default;
    // Built from the first row, since every row of one query has the same columns.
    explicit Columns(const ReportRow& row) {
        auto at = [&](const char16_t* n) { return row.indexOf(QString::fromUtf16(n)); };
        name = at(u"PartName"), unit = at(u"PartUnit"), splb = at(u"SPLB"), pname = at(u"PNAME");
        staff = at(u"STAFF"), jg1 = at(u"JG1"), jg2 = at(u"JG2"), zk = at(u"ZK"), adj = at(u"ADJ");
        sl = at(u"SL"), je = at(u"JE"), se = at(u"SE"), js = at(u"JS"), zr = at(u"ZR"), dje = at(u"DJE");
        dse = at(u"DSE"), djs = at(u"DJS"), jjje = at(u"JJJE"), xjje = at(u"XJJE");
    }
};

class Filler {
public:
    Filler(const ReportContext& ctx, const DocumentSource& src, const SummaryMember& m,
           const ReportRequest& r)
        : ctx_(ctx), src_(src), m_(m) {
        // Only members keyed by size get headings, and the request's category picks them.
        sizeHeadings_ = m.hasSizes() ? ctx.sizes.ReportSizeHeadings(r.category) : QStringList{};
        category_ = r.category;
        QStringList captions;
        // The Sizes spec becomes one column per heading, at its width, plus "小计" at subtotalWidth.
        // For example, 5 headings with columns [hidden, date, code, name, unit, Sizes, three tax
        // columns] give 5 + 6 + 3 = 14 grid columns.
        for (const ColumnSpec& c : m.columns) {
            if (c.source == S::Sizes) {
                for (const QString& h : sizeHeadings_) {
                    widths_ << c.width;
                    captions << h;
                }
                captions << u"小计"_qs;
                widths_ << m.subtotalWidth;
            } else {
                captions << c.caption;
                widths_ << c.width;
            }
        }
        table_.setColumnCount(captions.size());
        // The caption row is the table's first row.
        table_.appendRow(captions);
        for (int i = 0; i < widths_.size(); ++i) table_.setColumnWidth(i, widths_[i]);
        // group_ and grand_ only use sums and sizes. Their sizeUsed stays empty, which texts never
        // reads for non-data rows.
        group_.sizes.fill(0, sizeHeadings_.size());
        grand_.sizes.fill(0, sizeHeadings_.size());
    }

    // Streams the query once and relies on its ORDER BY over every key. Size is the last key of
    // each sized member in SummaryMembers.cpp, so the size rows of one grid row arrive together.
    // Subtotal keys there lead the key list, so each group is contiguous too.
    void run(Database& db, const QString& sql, const QVariantList& params) {
        const int nKeys = m_.keys.size();
        // -1 when the member has no size key; no size cells are then filled.
        const int sizeKey = m_.keys.indexOf(KeyField::Size);
        QVector<int> subKeys;
        for (KeyField k : m_.subtotalKeys) subKeys << m_.keys.indexOf(k);
        const int partnerKey = m_.keys.indexOf(KeyField::Partner);
        Columns at;
        bool started = false;
        QVector<QVariant> lastSub;
        QVariant lastPartner;
        QVector<QVariant> rowKey, subKey;
        ForEachRow(db, sql, params, [&](const ReportRow& row) {
            if (!started) at = Columns(row);
            rowKey.clear();
            subKey.clear();
            // Query columns 0 to n−1 are the keys in member order (A.K0, A.K1, ...), so key k is
            // read by position.
            for (int k = 0; k < nKeys; ++k)
                if (k != sizeKey) rowKey << row.value(k);
            for (int k : subKeys) subKey << row.value(k);
            const QVariant partner = partnerKey >= 0 ? row.value(partnerKey) : QVariant();
            // A new grid row begins. The finished row is emitted first, then its subtotal if a
            // subtotal key changed. This row's sums are added only after closeGroup has reset
            // group_, so they open the next group.
            if (!started || rowKey != pending_.keys) {
                if (started) {
                    flush();
                    if (!subKeys.isEmpty() && subKey != lastSub) closeGroup();
                }
                // The heading comes before the first row of each partner, after the previous
                // partner's subtotal.
                if (m_.partnerHeading && (!started || partner != lastPartner))
                    table_.appendRow(heading(NzText(partner), NzText(row.value(at.pname))));
                startRow(row, rowKey, at);
                started = true;
                lastSub = subKey;
                lastPartner = partner;
            }
            // Columns the member does not select add zero.
            auto money = [&](int i) { return i < 0 ? Money{} : MoneyOf(row.value(i)); };
            Sums s;
            s.qty = NumberOf(row.value(at.sl));
            s.je = money(at.je), s.se = money(at.se), s.js = money(at.js), s.zr = money(at.zr);
            s.dje = money(at.dje), s.dse = money(at.dse), s.djs = money(at.djs);
            s.jjje = money(at.jjje), s.xjje = money(at.xjje);
            pending_.sums.add(s);
            group_.sums.add(s);
            grand_.sums.add(s);
            if (at.adj >= 0) pending_.averagePrice = NumberOf(row.value(at.adj));
            if (sizeKey >= 0) {
                // The column that ReportSizeColumn returns for the size code and the goods' SPLB,
                // less one, indexes the size vectors.
                const int column =
                    ctx_.sizes.ReportSizeColumn(row.value(sizeKey).toString().trimmed(),
                                                row.value(at.splb).toString().trimmed(), category_) -
                    1;
                pending_.sizes[column] += s.qty;
                pending_.sizeUsed[column] = true;
                group_.sizes[column] += s.qty;
                grand_.sizes[column] += s.qty;
            }
        });
        // With no rows, the table keeps only its caption row and gets no total.
        if (!started) return;
        // The last grid row and its group are still open when the rows run out.
        flush();
        if (!subKeys.isEmpty()) closeGroup();
        table_.appendRow(texts(grand_, RowKind::Total), ReportTable::kTotalBackground);
    }

    // Moves the table out, so call it once, after run; a second call returns a moved-from table.
    ReportTable take() { return std::move(table_); }

private:
    // A row of the grid's width, blank except for the partner code in column 1 and the name in
    // column 2. Grids of fewer than three columns get an all-blank row.
    QStringList heading(const QString& code, const QString& name) const {
        QStringList t;
        for (int i = 0; i < widths_.size(); ++i) t << QString();
        if (t.size() > 2) t[1] = code, t[2] = name;
        return t;
    }

    void startRow(const ReportRow& row, const QVector<QVariant>& rowKey, const Columns& at) {
        // Resets every field, so nothing from the previous grid row carries into this one.
        pending_ = GridRow{};
        pending_.keys = rowKey;
        pending_.sizes.fill(0, sizeHeadings_.size());
        pending_.sizeUsed.fill(false, sizeHeadings_.size());
        // Each key value is stored as trimmed text, except the date. The size key is skipped
        // because sizes fill columns.
        for (int k = 0; k < m_.keys.size(); ++k) {
            const QString text = row.value(k).toString().trimmed();
            switch (m_.keys[k]) {
                case KeyField::Date:
                    pending_.date = row.value(k).toDate();
                    break;
                case KeyField::Goods:
                    pending_.goodsCode = text;
                    break;
                case KeyField::Colour:
                    pending_.colour = text;
                    break;
                case KeyField::Size:
                    break;
                case KeyField::Partner:
                    pending_.partnerCode = text;
                    break;
                case KeyField::Employee:
                    pending_.employeeCode = text;
                    break;
                case KeyField::Cashier:
                    pending_.cashier = text;
                    break;
            }
        }
        // Taken from the first query row of the grid row. The goods and partner values repeat in
        // its later size rows, since both are part of the row key.
        auto text = [&](int i) { return i < 0 ? QString() : row.value(i).toString().trimmed(); };
        pending_.goodsName = text(at.name);
        pending_.unit = text(at.unit);
        pending_.partnerName = text(at.pname);
        pending_.employeeName = text(at.staff);
        if (at.jg1 >= 0) pending_.jg1 = row.value(at.jg1);
        if (at.jg2 >= 0) pending_.jg2 = row.value(at.jg2);
        if (at.zk >= 0) pending_.zk = row.value(at.zk);
    }

    void flush() { table_.appendRow(texts(pending_, RowKind::Data)); }

    // Appends the group's subtotal, then clears its sums and sizes for the next group.
    void closeGroup() {
        table_.appendRow(texts(group_, RowKind::Subtotal), ReportTable::kSubtotalBackground);
        group_.sums = Sums{};
        group_.sizes.fill(0);
    }

    // One cell per grid column for a data, subtotal or total row. The cells line up with widths_
    // because both expand Sizes the same way.
    QStringList texts(const GridRow& g, RowKind kind) const {
        const bool data = kind == RowKind::Data;
        const int dec = ctx_.amountDecimals;
        auto money = [&](Money v) { return MoneyText(v, dec); };
        // Members with plainTotalTaxes print these amounts with two decimals in subtotal and total
        // rows. Data rows always use amountDecimals.
        auto taxMoney = [&](Money v) {
            return !data && m_.plainTotalTaxes ? TwoDecimalMoneyText(v) : money(v);
        };
        // Price per piece from the row's own quantity. For example, JE 250 over 4 pieces gives
        // 62.5 at amountDecimals. At quantity 0 the cell is blank, so there is no division by
        // zero.
        auto perPiece = [&](Money amount) {
            return g.sums.qty == 0 ? QString() : money(Money::fromDouble(amount.toDouble() / g.sums.qty));
        };
        const Sums& s = g.sums;
        QStringList t;
        for (const ColumnSpec& c : m_.columns) {
            switch (c.source) {
                case S::Hidden:
                    t << QString();
                    break;
                case S::Date:
                    t << (data ? DateToYmd(g.date) : QString());
                    break;
                case S::GoodsCode:
                    t << (data ? KeyText(g.goodsCode) : QString());
                    break;
                case S::GoodsName:
                    t << (data ? KeyText(g.goodsName) : QString());
                    break;
                case S::Unit:
                    t << (data ? KeyText(g.unit) : QString());
                    break;
                case S::Colour:
                    t << (data ? KeyText(g.colour) : QString());
                    break;
                case S::PartnerCode:
                    t << (data ? KeyText(g.partnerCode) : QString());
                    break;
                case S::PartnerName:
                    t << (data ? KeyText(g.partnerName) : QString());
                    break;
                case S::EmployeeCode:
                    t << (data ? KeyText(g.employeeCode) : QString());
                    break;
                case S::EmployeeName:
                    t << (data ? KeyText(g.employeeName) : QString());
                    break;
                case S::Cashier:
                    t << (data ? KeyText(g.cashier) : QString());
                    break;
                case S::Sizes:
                    // Data rows leave blank the sizes no query row filled; subtotal and total rows
                    // print every size, zeros included. The last cell is the row's whole quantity.
                    for (int i = 0; i < g.sizes.size(); ++i)
                        t << (!data || g.sizeUsed[i] ? QuantityText(g.sizes[i]) : QString());
                    t << QuantityText(s.qty);
                    break;
                case S::Quantity:
                    t << QuantityText(s.qty);
                    break;
                case S::UnitPrice:
                    if (!data)
                        t << QString();
                    else if (src_.averageLinePrice)
                        t << money(Money::fromDouble(g.averagePrice));
                    else
                        t << perPiece(s.je);
                    break;
                case S::PaidPrice:
                    t << (data ? perPiece(s.je) : QString());
                    break;
                case S::Amount:
                    t << money(s.je);
                    break;
                case S::Tax:
                    t << taxMoney(s.se);
                    break;
                case S::Gross:
                    t << taxMoney(s.js);
                    break;
                case S::Allowance:
                    t << taxMoney(s.zr);
                    break;
                case S::LinePriceAmount:
                    t << money(s.dje);
                    break;
                case S::LineTax:
                    t << money(s.dse);
                    break;
                case S::LineGross:
                    t << money(s.djs);
                    break;
                case S::CostPrice:
                    t << (data ? money(MoneyOf(g.jg2)) : QString());
                    break;
                case S::SalePrice:
                    t << (data ? money(MoneyOf(g.jg1)) : QString());
                    break;
                case S::CostAmount:
                    t << money(s.jjje);
                    break;
                case S::SaleAmount:
                    t << money(s.xjje);
                    break;
                case S::PriceMargin:
                    t << money(s.xjje - s.jjje);
                    break;
                case S::PriceAllowance:
                    t << taxMoney(s.xjje - s.je);
                    break;
                case S::PaidMargin:
                    // For example, a data row with JE 500, JJJE 320 and XJJE 600 shows 180; a
                    // subtotal with the same sums shows 280.
                    t << money(data ? s.je - s.jjje : s.xjje - s.jjje);
                    break;
                case S::Discount:
                    // The rounded discount is printed in 'g' format with up to 7 significant
                    // digits, so a whole 85 shows as "85%".
                    t << (data ? QString::number(static_cast<double>(Round4(g.zk)), 'g', 7) + u'%'
                               : QString());
                    break;
            }
        }
        // The label overwrites column 1. In each member of SummaryMembers.cpp, that column is
        // hidden or blank in such rows.
        if (kind != RowKind::Data && t.size() > 1) t[1] = kind == RowKind::Total ? u"合计"_qs : u"小计"_qs;
        return t;
    }

    // Held by reference, so the context, source and member must outlive the Filler.
    const ReportContext& ctx_;
    const DocumentSource& src_;
    const SummaryMember& m_;
    QString category_;
    QStringList sizeHeadings_;
    QVector<int> widths_;
    ReportTable table_;
    GridRow pending_, group_, grand_;
};

}  // namespace

QString SummaryQueryText(const DocumentSource& source, const SummaryMember& member, const QString& where,
                         bool withPartner, bool withGoods) {
    QStringList keys, inner, outer, order;
    // Keys get the aliases K0, K1, ... For example, keys {Goods, Size} give an inner "L.SPBH AS
    // K0, L.SPGG AS K1 ... GROUP BY L.SPBH, L.SPGG" and an outer "ORDER BY A.K0, A.K1".
    for (int i = 0; i < member.keys.size(); ++i) {
        const QString alias = u"K"_qs + QString::number(i);
        keys << keyExpression(source, member.keys[i]);
        inner << keys.last() + u" AS "_qs + alias;
        outer << u"A."_qs + alias;
    }
    // Each member in SummaryMembers.cpp has a goods key, which the join to the goods master needs.
    const QString goodsKey = u"A.K"_qs + QString::number(member.keys.indexOf(KeyField::Goods));
    QStringList selected = outer;
    // section(" AS ", -1) keeps only the alias, such as "SE", because the outer query reads the
    // inner result by that name.
    for (const QString& c : groupColumns(source, member)) selected << u"A."_qs + c.section(u" AS "_qs, -1);
    selected += joinedColumns(source, member);
    // The LEFT JOIN keeps groups whose goods are missing from BOMPM; their joined values come back
    // NULL.
    QString from = u" FROM (SELECT "_qs + (inner + groupColumns(source, member)).join(u", "_qs) +
                   u" FROM "_qs + source.from(withPartner, false, withGoods) + u" WHERE "_qs + where +
                   u" GROUP BY "_qs + keys.join(u", "_qs) + u") A LEFT JOIN BOMPM G ON "_qs + goodsKey +
                   u" = G.PartNumber"_qs;
    if (needsPartnerTable(member))
        from += u" LEFT JOIN "_qs + source.partnerTable + u" P ON A.K"_qs +
                QString::number(member.keys.indexOf(KeyField::Partner)) + u" = P."_qs + source.partnerKey;
    // Ordering by every key, in member order, is what Filler's single pass depends on.
    return u"SELECT "_qs + selected.join(u", "_qs) + from + u" ORDER BY "_qs + outer.join(u", "_qs);
}

ReportTable BuildSummaryReport(const ReportContext& context, const DocumentSource& source,
                               const SummaryMember& member, const ReportRequest& request,
                               BoundCondition* conditionOut) {
    bool partnerInCondition = false;
    // DocumentCondition also reports whether the condition reads the partner. That flag, and
    // whether it reads goods, go to the inner FROM.
    const BoundCondition condition =
        DocumentCondition(source, request, context.db.dialect(), &partnerInCondition);
    // The caller gets a copy of the bound condition when it passes somewhere to put it.
    if (conditionOut) *conditionOut = condition;
    const QString sql =
        SummaryQueryText(source, member, condition.where(), partnerInCondition, ConditionReadsGoods(request));
    Filler filler(context, source, member, request);
    filler.run(context.db, sql, condition.params);
    return filler.take();
}

}  // namespace jinlv
