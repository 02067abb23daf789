/*
 * Two static descriptions, one for sales and one for purchases, name the tables and columns. from,
 * sign and signedSum write SQL fragments from them. DocumentCondition builds the shared WHERE
 * clause with BoundCondition, using the aliases H, L, G and P that from() declares. A caller must
 * therefore join the partner when needsPartner is set, and join goods whenever the condition reads
 * G.
 */
#include "reports/DocumentSource.h"

#include "reports/ReportRequest.h"
#include "store/Dialect.h"

namespace jinlv {

const DocumentSource& DocumentSource::Sales() {
    // The braced values follow the field order: header, lines, number, kind, state, partner
    // column, partner table, partner key, partner name, staff, averageLinePrice.
    static const DocumentSource s{u"Xs_xsd"_qs, u"Xs_xsdmx"_qs, u"XSDH"_qs,   u"XSLB"_qs,
                                  u"XSZT"_qs,   u"KHBH"_qs,     u"JcxxKH"_qs, u"KHBH"_qs,
                                  u"KHMC"_qs,   u"XSRY"_qs,     false};
    return s;
}

const DocumentSource& DocumentSource::Purchases() {
    static const DocumentSource s{u"Cg_Jhd"_qs, u"Cg_Jhdmx"_qs, u"JHDH"_qs,   u"JHLB"_qs,
                                  u"JHZT"_qs,   u"CSBH"_qs,     u"JcxxCs"_qs, u"CSBH"_qs,
                                  u"CSMC"_qs,   u"JHRY"_qs,     true};
    return s;
}

const DocumentSource& DocumentSource::ForReport(const QString& reportName) {
    // Only names with these two prefixes choose purchases. Every other name, including an empty
    // one, gets sales.
    return reportName.startsWith(u"进货"_qs) || reportName.startsWith(u"厂商"_qs) ? Purchases() : Sales();
}

QString DocumentSource::from(bool withPartner, bool documentsWithoutLines, bool withGoods) const {
    // LEFT JOIN keeps headers that have no lines; their L columns come back null.
    QString sql = headerTable + u" H "_qs + (documentsWithoutLines ? u"LEFT"_qs : u"INNER"_qs) +
                  u" JOIN "_qs + lineTable + u" L ON H."_qs + numberColumn + u" = L."_qs + numberColumn;
    if (withGoods) sql += u" LEFT JOIN BOMPM G ON L.SPBH = G.PartNumber"_qs;
    if (withPartner)
        sql += u" LEFT JOIN "_qs + partnerTable + u" P ON H."_qs + partnerColumn + u" = P."_qs + partnerKey;
    return sql;
}

QString DocumentSource::sign() const {
    return u"(CASE WHEN H."_qs + kindColumn + u" > 0 THEN -1 ELSE 1 END)"_qs;
}

QString DocumentSource::signedSum(const QString& expr) const {
    // For example, with expr L.SL = 3, a return line adds -3 and a normal line adds +3.
    return u"SUM(CASE WHEN H."_qs + kindColumn + u" > 0 THEN -("_qs + expr + u") ELSE "_qs + expr +
           u" END)"_qs;
}

bool ConditionReadsGoods(const ReportRequest& r) {
    return !r.goodsName.trimmed().isEmpty() ||
           (!r.category.trimmed().isEmpty() && r.category != ReportRequest::kAll);
}

BoundCondition DocumentCondition(const DocumentSource& source, const ReportRequest& request,
                                 const Dialect& dialect, bool* needsPartner) {
    BoundCondition c;
    c.add(u"H.KPRQ BETWEEN ? AND ?"_qs, {request.from, request.to});
    // Without keeps only approved documents (state 1) and Only keeps unapproved ones (state 0).
    // Any other filter value adds nothing.
    if (request.unapproved == DocumentFilter::Without)
        c.add(u"H."_qs + source.stateColumn + u" = 1"_qs);
    else if (request.unapproved == DocumentFilter::Only)
        c.add(u"H."_qs + source.stateColumn + u" = 0"_qs);
    if (request.returns == DocumentFilter::Without)
        c.add(u"COALESCE(H."_qs + source.kindColumn + u", 0) = 0"_qs);
    else if (request.returns == DocumentFilter::Only)
        c.add(u"H."_qs + source.kindColumn + u" > 0"_qs);
    if (!request.employeeCode.trimmed().isEmpty()) c.addChoice(u"H.GZBH"_qs, request.employeeCode.trimmed());
    c.addCodeAndName(dialect, u"H."_qs + source.partnerColumn, request.partnerCode,
                     u"P."_qs + source.partnerName, request.partnerName, request.partnerOr);
    *needsPartner = !request.partnerName.trimmed().isEmpty();
    // The goods name filter reads G, which from() joins by default.
    c.addCodeAndName(dialect, u"L.SPBH"_qs, request.goodsCode, u"G.PartName"_qs, request.goodsName,
                     request.goodsOr);
    if (!request.category.trimmed().isEmpty() && request.category != ReportRequest::kAll)
        c.addPattern(dialect, u"G.SPLB"_qs, request.category);
    // addChoice skips an empty colour and the kAll choice.
    c.addChoice(u"L.SPYS"_qs, request.colour);
    return c;
}

}  // namespace jinlv
