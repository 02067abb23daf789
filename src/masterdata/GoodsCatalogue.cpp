/*
 * Builds the goods catalogue's queries: the category list, a goods search whose WHERE clause is
 * put together from optional code, name and category filters, and a per-location stock list. Both
 * stock queries sum stock through the one expression that StockFigureSum returns. The remaining
 * helpers format stock figures, read typed pick quantities and turn typed code beginnings into
 * patterns for the catalogue dialog.
 */
#include "masterdata/GoodsCatalogue.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

QString StockFigureSum() {
    return u"SUM(Kc_Kczz.QCSL + Kc_Kczz.LRSL - Kc_Kczz.LCSL - Kc_Kczz.FPSL)"_qs;
}

QStringList GoodsCategories(const Database& db) {
    QStringList out{u"(全部)"_qs};
    for (const Row& r : db.query(u"SELECT FZSPLB.SPLB FROM FZSPLB ORDER BY FZSPLB.SPLB"_qs))
        out << r.text(u"SPLB"_qs);
    return out;
}

// Every pattern and the category go in as parameters, in the same order as their markers in the
// text.
RowSet SearchGoods(const Database& db, const GoodsSearch& search) {
    const Dialect& d = db.dialect();
    QString goods;
    QVariantList params;
    const bool byCode = !search.code.isEmpty();
    const bool byName = !search.name.isEmpty();
    if (byCode) {
        goods = d.likeClause(u"BOMPM.PartNumber"_qs);
        params << Dialect::toLikePattern(search.code);
    }
    if (byName) {
        // Code and name are joined by OR or AND according to codeOrName; when no code was typed,
        // the name clause stands alone.
        if (byCode) goods += search.codeOrName ? u" OR "_qs : u" AND "_qs;
        goods += d.likeClause(u"BOMPM.PartName"_qs);
        params << Dialect::toLikePattern(search.name);
    }
    QString where;
    // An empty category counts the same as "(全部)": no category filter.
    const bool byCategory = search.category != u"(全部)"_qs && !search.category.isEmpty();
    // The parentheses keep the code and name pair together; with both typed and goodsOrCategory
    // set, the clause reads WHERE (code AND/OR name) OR BOMPM.SPLB = ?.
    if (!goods.isEmpty() && byCategory) {
        where = u" WHERE ("_qs + goods + (search.goodsOrCategory ? u") OR "_qs : u") AND "_qs) +
                u"BOMPM.SPLB = ?"_qs;
        params << search.category;
    } else if (!goods.isEmpty()) {
        where = u" WHERE "_qs + goods;
    } else if (byCategory) {
        where = u" WHERE BOMPM.SPLB = ?"_qs;
        params << search.category;
    }
    // Each goods' stock is summed over its own rows of the open period (an indexed look-up per goods), so
    // goods whose rows are all of closed periods still appear, and no grouping over the whole join is needed.
    return db.query(
        u"SELECT BOMPM.PartNumber, BOMPM.PartName, BOMPM.PartUnit, BOMPM.SPLB, BOMPM.JG1, "
        "(SELECT "_qs +
            StockFigureSum() +
            u" FROM Kc_Kczz WHERE Kc_Kczz.SPBH = BOMPM.PartNumber AND Kc_Kczz.QJ = 0) AS KYKC FROM BOMPM"_qs +
            where + u" ORDER BY BOMPM.PartNumber"_qs,
        params);
}

// Unlike SearchGoods, this also counts rows with a null period as open, and it groups the sum per
// location, goods, colour and size.
RowSet GoodsStock(const Database& db, const QString& code) {
    return db.query(u"SELECT Kc_Kczz.SPBH, Kc_Kczz.HWMC, Kc_Kczz.SPYS, Kc_Kczz.SPGG, "_qs + StockFigureSum() +
                        u" AS KYKC FROM Kc_Kczz "
                        "WHERE Kc_Kczz.SPBH = ? AND (Kc_Kczz.QJ = 0 OR Kc_Kczz.QJ IS NULL) "
                        "GROUP BY Kc_Kczz.HWMC, Kc_Kczz.SPBH, Kc_Kczz.SPYS, Kc_Kczz.SPGG "
                        "ORDER BY Kc_Kczz.HWMC, Kc_Kczz.SPBH, Kc_Kczz.SPYS, Kc_Kczz.SPGG"_qs,
                    {code});
}

// Trailing zeros are cut: 2.5000 becomes 2.5 and 3.0000 becomes 3. A negative value that formats
// as -0.0000 ends as "-0" and is returned as "0".
QString StockText(const QVariant& quantity) {
    // Four decimals at most, written out in full (never as 1.23457e+06), without trailing zeros.
    QString text = QString::number(double(Round4(quantity)), 'f', 4);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text == u"-0"_qs ? u"0"_qs : text;
}

double PickQuantity(const QString& typed) {
    return ParseMoney(typed).toDouble();
}

// An empty text stays empty and a text already ending in '*' gets no second one; "A1" becomes
// "A1*".
QString AsBeginningPattern(const QString& typed) {
    if (typed.isEmpty() || typed.endsWith(u'*')) return typed;
    return typed + u'*';
}

}  // namespace jinlv
