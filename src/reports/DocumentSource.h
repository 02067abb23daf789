#pragma once

#include <QString>

#include "reports/BoundCondition.h"

namespace jinlv {

class Dialect;
struct ReportRequest;

// The tables and columns of one kind of goods document (sales with their returns, or purchases with theirs),
// so that the summary reports and the document lists are written once for both. In the SQL the header is H,
// the lines L, the goods master G and the partner P.
struct DocumentSource {
    QString headerTable;            // Xs_xsd / Cg_Jhd
    QString lineTable;              // Xs_xsdmx / Cg_Jhdmx
    QString numberColumn;           // XSDH / JHDH
    QString kindColumn;             // XSLB / JHLB: above 0 for a return
    QString stateColumn;            // XSZT / JHZT: 1 approved
    QString partnerColumn;          // KHBH / CSBH on the header
    QString partnerTable;           // JcxxKH / JcxxCs
    QString partnerKey;             // KHBH / CSBH in the partner table
    QString partnerName;            // KHMC / CSMC
    QString staffName;              // XSRY / JHRY
    bool averageLinePrice = false;  // purchases show the plain average of line prices as unit price

    static const DocumentSource& Sales();
    static const DocumentSource& Purchases();
    // The source of a summary report name ("销售…"/"客户…"/… are sales, "进货…"/"厂商…" purchases).
    static const DocumentSource& ForReport(const QString& reportName);

    // FROM with the lines inner-joined (or left-joined, documents without lines included), the goods master
    // and, when asked, the partner.
    QString from(bool withPartner, bool documentsWithoutLines = false, bool withGoods = true) const;
    // +1 for a document's line, -1 for a return's, as an SQL factor.
    QString sign() const;
    // sum of the signed expression
    QString signedSum(const QString& expr) const;
};

// The condition of the summary reports and the ranking over a document source: dates, approval, returns,
// employee, partner, goods, category, colour. `needsPartner` is set when the condition reads the partner
// table.
BoundCondition DocumentCondition(const DocumentSource& source, const ReportRequest& request,
                                 const Dialect& dialect, bool* needsPartner);
// Whether that condition reads the goods master (goods name or category).
bool ConditionReadsGoods(const ReportRequest& request);

}  // namespace jinlv
