/*
 * Gathers what a print template sees for a PrintSelection as nested maps of texts.
 * CollectTemplateData refuses unknown selections, then within one read transaction adds the
 * company fields. It adds either every row of a list table, or the selected record with the
 * partner and employee records it names. Goods documents also get lines and totals built from
 * PrintStagingRows, and receipt or payment rows get one total with its words. rowMap and fieldText
 * turn each stored value into text under its upper-case column name.
 */
#include "output/TemplateData.h"

#include <QSet>
#include <QVariantList>
#include <array>

#include "output/PrintStaging.h"
#include "store/AmountInWords.h"
#include "store/CommonRoutines.h"
#include "store/CompanyRow.h"
#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {
constexpr int kSlots = SizeGroupTables::kCatchAllSlot;

// Names are matched after upper-casing, and these fields print as yyyy/mm/dd.
const QSet<QString> kDateFields = {u"KPRQ"_qs, u"FHRQ"_qs, u"RQ"_qs,     u"CSRQ"_qs,
                                   u"GYRQ"_qs, u"LKRQ"_qs, u"DATETQ"_qs, u"SYSDATE"_qs};
// Membership here is checked before the value's type, so an amount stored as text is still
// formatted with separators and the configured decimals.
const QSet<QString> kAmountFields = {u"DJ"_qs,   u"HSDJ"_qs, u"JE"_qs,   u"SE"_qs,   u"JSHJ"_qs,
                                     u"ZRJE"_qs, u"HKHJ"_qs, u"SKHJ"_qs, u"ZRHJ"_qs, u"YSHJ"_qs,
                                     u"YFHJ"_qs, u"JFHJ"_qs, u"DFHJ"_qs, u"JG1"_qs,  u"JG2"_qs,
                                     u"JG3"_qs,  u"JG4"_qs,  u"JG5"_qs,  u"JG6"_qs,  u"PARTDJ"_qs,
                                     u"BZCB"_qs, u"CBDJ"_qs, u"CBJE"_qs, u"JBGZ"_qs, u"JJ"_qs};

QString numberText(double v) {
    return QString::number(v, 'g', 15);
}

// A stored value as a printed text: trimmed text, dates yyyy/mm/dd, amounts with separators, other numbers
// plain.
QString fieldText(const QString& upperName, const QVariant& v, int decimals) {
    // A null value still gets its key in the map, with an empty text.
    if (v.isNull() || !v.isValid()) return {};
    // Date names are tested before amount names; a name in neither set falls through to the type
    // switch.
    if (kDateFields.contains(upperName)) return DateToYmd(stored::toDate(v));
    if (kAmountFields.contains(upperName)) return FormatMoney(v, decimals);
    switch (v.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return numberText(v.toDouble());
        case QMetaType::Bool:
            return v.toBool() ? u"1"_qs : u"0"_qs;
        default:
            return stored::toText(v).trimmed();
    }
}

// When two column names differ only in case, the later column's value replaces the earlier one
// under the shared key.
QVariantMap rowMap(const Row& row, int decimals) {
    QVariantMap map;
    if (!row.columns()) return map;
    const QStringList& names = row.columns()->names();
    for (int i = 0; i < names.size(); ++i) {
        const QString upper = names[i].toUpper();
        map.insert(upper, fieldText(upper, row.value(i), decimals));
    }
    return map;
}

// A missing record gives an empty map, so the template finds the key with no fields in it.
QVariantMap recordOf(const Database& db, const QString& table, const QString& keyField, const QString& key,
                     int decimals) {
    const auto row = db.queryOne(u"SELECT * FROM "_qs + table + u" WHERE "_qs + keyField + u" = ?"_qs, {key});
    return row ? rowMap(*row, decimals) : QVariantMap();
}

// Keys are fixed upper-case names whatever the record's member spelling (e_Mail becomes E_MAIL),
// and every value is trimmed.
QVariantMap companyMap(Database& db) {
    const CompanyRecord c = LoadCompanyRow(db);
    const std::array<std::pair<const char16_t*, const QString*>, 15> fields = {{
        {u"GSMC", &c.GSMC},
        {u"YWMC", &c.YWMC},
        {u"GSDZ", &c.GSDZ},
        {u"YWDZ", &c.YWDZ},
        {u"TEL", &c.TEL},
        {u"FAX", &c.FAX},
        {u"LXR", &c.LXR},
        {u"YZBM", &c.YZBM},
        {u"E_MAIL", &c.e_Mail},
        {u"NET", &c.Net},
        {u"FRDB", &c.FRDB},
        {u"ZJL", &c.ZJL},
        {u"SJ", &c.SJ},
        {u"YHZH", &c.YHZH},
        {u"NSRH", &c.NSRH},
    }};
    QVariantMap map;
    for (const auto& [name, value] : fields) map.insert(QString::fromUtf16(name), value->trimmed());
    return map;
}

// The goods lines of a document from its staging rows, with the sizes the document uses as columns.
void addGoodsLines(Database& db, const SizeGroupTables& sizes, const QString& kind, const QString& number,
                   int decimals, QVariantMap& data) {
    // An unknown kind leaves an empty RowSet, which gives no size columns, no lines and zero
    // totals.
    const RowSet staged = PrintStagingRows(db, sizes, kind, number).value_or(RowSet());

    // A slot becomes a column only when some line has a non-zero quantity in it. If only SPGG3 and
    // SPGG5 are used, size_columns has two entries, and each line's SIZES has two cells in the
    // same order.
    std::array<bool, kSlots + 1> used{};
    for (const Row& r : staged)
        for (int s = 1; s <= kSlots; ++s)
            if (r.number(u"SPGG"_qs + QString::number(s)) != 0) used[s] = true;
    QVariantList columns;
    for (int s = 1; s <= kSlots; ++s)
        if (used[s])
            columns << QVariantMap{{u"SLOT"_qs, s},
                                   {u"NAME"_qs, sizes.SizeSlotName(s, SizeGroupTables::kAllSizesCategory)}};

    QVariantList lines;
    double quantity = 0, amount = 0, tax = 0, total = 0;
    QString words;
    for (const Row& r : staged) {
        QVariantMap line = rowMap(r, decimals);
        QVariantList cells;
        for (int s = 1; s <= kSlots; ++s) {
            if (!used[s]) continue;
            const double q = r.number(u"SPGG"_qs + QString::number(s));
            // A zero quantity prints as a blank cell, not "0".
            cells << QVariantMap{{u"QTY"_qs, q == 0 ? QString() : numberText(q)}};
        }
        line.insert(u"SIZES"_qs, cells);
        // NO is the 1-based position of the line.
        line.insert(u"NO"_qs, QString::number(lines.size() + 1));
        lines << line;
        // totals.SL sums SJSL, the grid row's total quantity.
        quantity += r.number(u"SJSL"_qs);
        amount += r.number(u"JE"_qs);
        tax += r.number(u"SE"_qs);
        total += r.number(u"JSHJ"_qs);
        // DX is the same on every staged row, so the last one suffices; a document without lines
        // leaves the words empty for the caller to fill.
        words = r.text(u"DX"_qs);
    }
    data.insert(u"size_columns"_qs, columns);
    data.insert(u"lines"_qs, lines);
    data.insert(u"totals"_qs, QVariantMap{{u"SL"_qs, numberText(quantity)},
                                          {u"JE"_qs, FormatMoney(amount, decimals)},
                                          {u"SE"_qs, FormatMoney(tax, decimals)},
                                          {u"JSHJ"_qs, FormatMoney(total, decimals)}});
    if (!words.isEmpty()) data.insert(u"amount_words"_qs, words);
}

// A type flag of 1 marks the return kind and any other value the normal one; every table other
// than Xs_xsd is read as a purchase header.
QString kindOfGoodsDocument(const QString& table, const Row& header) {
    if (table == u"Xs_xsd"_qs) return header.integer(u"XSLB"_qs) == 1 ? u"XT"_qs : u"XS"_qs;
    return header.integer(u"JHLB"_qs) == 1 ? u"JT"_qs : u"JH"_qs;
}
}  // namespace

std::optional<QVariantMap> CollectTemplateData(Database& db, const SizeGroupTables& sizes,
                                               const PrintSelection& sel,
                                               const TemplateDataOptions& options) {
    // An unknown selection returns nothing before any database read.
    if (!IsKnownSelection(sel)) return std::nullopt;
    const int decimals = options.amountDecimals;
    QVariantMap data;
    data.insert(u"printed"_qs, DateToYmd(options.printDate));
    // This title may be replaced below by the kind's caption or by PZLX.
    data.insert(u"title"_qs, SelectionCaption(sel));

    std::optional<QVariantMap> result;
    // Printing only reads: one consistent state, without the write lock and without writing anything.
    db.readTransaction([&] {
        data.insert(u"company"_qs, companyMap(db));
        if (sel.isList()) {
            QVariantList rows;
            // Only JcxxCs lists order by CSBH; any other list table is ordered by GZBH.
            const RowSet all = db.query(u"SELECT * FROM "_qs + sel.table + u" ORDER BY "_qs +
                                        (sel.table == u"JcxxCs"_qs ? u"CSBH"_qs : u"GZBH"_qs));
            for (const Row& r : all) rows << rowMap(r, decimals);
            data.insert(u"rows"_qs, rows);
            // Returning here leaves only the lambda; result already holds the data.
            result = data;
            return;
        }
        const auto header = db.queryOne(
            u"SELECT * FROM "_qs + sel.table + u" WHERE "_qs + sel.keyField + u" = ?"_qs, {sel.keyValue});
        // No header row leaves result empty, so the caller gets nothing.
        if (!header) return;
        QVariantMap record = rowMap(*header, decimals);
        // The employee screen shows the sex as 男 or 女, never the stored flag.
        if (sel.table == u"JcxxZY"_qs && !record.value(u"XB"_qs).toString().isEmpty())
            record.insert(u"XB_TEXT"_qs, header->value(u"XB"_qs).toBool() ? u"男"_qs : u"女"_qs);
        data.insert(u"record"_qs, record);

        if (sel.table == u"Xs_xsd"_qs || sel.table == u"Cg_Jhd"_qs) {
            const QString kind = kindOfGoodsDocument(sel.table, *header);
            data.insert(u"title"_qs, KindCaption(kind));
            if (sel.table == u"Xs_xsd"_qs)
                data.insert(u"customer"_qs,
                            recordOf(db, u"JcxxKh"_qs, u"KHBH"_qs, header->text(u"KHBH"_qs), decimals));
            else
                data.insert(u"supplier"_qs,
                            recordOf(db, u"JcxxCs"_qs, u"CSBH"_qs, header->text(u"CSBH"_qs), decimals));
            data.insert(u"employee"_qs,
                        recordOf(db, u"JcxxZY"_qs, u"GZBH"_qs, header->text(u"GZBH"_qs), decimals));
            addGoodsLines(db, sizes, kind, sel.keyValue, decimals, data);
            // A document without staging rows gets its words from the header's JSHJ instead.
            if (!data.contains(u"amount_words"_qs))
                data.insert(u"amount_words"_qs, AmountInWords(header->money(u"JSHJ"_qs).toPlainText(2)));
        } else if (sel.table == u"FzCw_Pzk"_qs) {
            // The PZLX text decides the partner table, but the partner code is read from KHBH in
            // both cases.
            const QString kind = header->trimmed(u"PZLX"_qs);
            const bool payable = kind == u"付款单"_qs || kind == u"进货单"_qs || kind == u"进退单"_qs;
            if (!kind.isEmpty()) data.insert(u"title"_qs, kind);
            const QString partner = header->text(u"KHBH"_qs);
            if (payable)
                data.insert(u"supplier"_qs, recordOf(db, u"JcxxCs"_qs, u"CSBH"_qs, partner, decimals));
            else
                data.insert(u"customer"_qs, recordOf(db, u"JcxxKh"_qs, u"KHBH"_qs, partner, decimals));
            data.insert(u"employee"_qs,
                        recordOf(db, u"JcxxZY"_qs, u"GZBH"_qs, header->text(u"GZBH"_qs), decimals));
            const Money debit = header->money(u"JFHJ"_qs);
            // The debit total is used unless it is zero, then the credit total: JFHJ 0 and DFHJ
            // 120 give 120.
            const Money amount = debit.isZero() ? header->money(u"DFHJ"_qs) : debit;
            data.insert(u"totals"_qs, QVariantMap{{u"JE"_qs, FormatMoney(amount.toDouble(), decimals)}});
            data.insert(u"amount_words"_qs, AmountInWords(amount.toPlainText(2)));
        }
        // Other selections (goods, customers, suppliers, employees) end here with just the record.
        result = data;
    });
    return result;
}

}  // namespace jinlv
