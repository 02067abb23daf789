/*
 * Approves or un-approves a document by first running the read-only check, then repeating the
 * claim and the checks inside one write transaction through inWriteTransaction. A refusal returned
 * inside is thrown as RefusedInside, which rolls the transaction back, and is returned as a value
 * once caught; a DbError passes through uncaught. claim() moves the status first, so the header
 * row stays locked while the period, the lines and the stock are checked again and the postings
 * are written. Kinds that move no stock stop right after the claim.
 */
#include "posting/ApprovalService.h"

#include <QCoreApplication>
#include <optional>

#include "docframe/RecordWrite.h"
#include "posting/ApprovalOptions.h"
#include "posting/ApprovalPeriod.h"
#include "posting/DealPriceMemory.h"
#include "posting/DocumentLineSource.h"
#include "posting/DocumentPosting.h"
#include "posting/StockCheck.h"
#include "security/Rights.h"
#include "store/Database.h"

namespace jinlv {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::ApprovalService", text);
}

// A refusal found inside the write transaction: thrown to roll it back, caught where it began.
struct RefusedInside {
    Outcome outcome;
};

struct HeaderState {
    bool exists = false;
    bool approved = false;
    QDate date;
};

// With no kind condition this is " WHERE <numberField> = ?"; otherwise the kind condition is
// joined on with AND.
QString keyCondition(const DocumentKindInfo& k) {
    QString where = u" WHERE "_qs + k.numberField + u" = ?"_qs;
    if (!k.kindCondition.isEmpty()) where += u" AND "_qs + k.kindCondition;
    return where;
}

HeaderState readHeader(const Database& db, const DocumentKindInfo& k, const QString& number) {
    // A kind without a date field selects NULL as DOCDATE, so the same query serves every kind.
    const QString date = k.dateField.isEmpty() ? u"NULL"_qs : k.dateField;
    const auto row = db.queryOne(u"SELECT "_qs + k.statusField + u" AS STATUS, "_qs + date +
                                     u" AS DOCDATE FROM "_qs + k.headerTable + keyCondition(k),
                                 {number});
    HeaderState h;
    // A missing document returns exists false, with the other fields at their defaults.
    if (!row) return h;
    h.exists = true;
    h.approved = row->flag(u"STATUS"_qs);
    h.date = row->date(u"DOCDATE"_qs);
    return h;
}

Outcome noRight() {
    return Outcome::refused(tr("当前操作员无此权限"));
}
Outcome notFound(const QString& number) {
    return Outcome::refused(tr("找不到单据：") + number, NoticeIcon::Warning);
}
Outcome alreadyApproved(const QString& number) {
    return Outcome::refused(tr("单据已审核，不能重复审核：") + number);
}
Outcome notApproved() {
    return Outcome::refused(tr("单据还未审核无须退单"));
}
Outcome noLines() {
    return Outcome::refused(tr("没有明细记录"), NoticeIcon::Warning);
}
Outcome unapproveOutsidePeriod() {
    return Outcome::refused(tr("只有在会计期间的单据才可退单"));
}

bool hasLines(const Database& db, DocumentKind kind, const QString& number) {
    // Any positive count from the kind's line-count query counts as having lines.
    return db.scalar(LineCountSql(kind), {number}).toLongLong() > 0;
}

Outcome rightsCheck(const Database& db, DocumentKind kind, const QString& operatorName) {
    if (!Rights(db, operatorName, KindInfo(kind).rightsFunction).SecSH) return noRight();
    return Outcome::done();
}

// Runs `inside` in one write transaction; a refusal it returns rolls everything back.
Outcome inWriteTransaction(Database& db, const std::function<Outcome()>& inside) {
    try {
        db.transaction([&] {
            Outcome o = inside();
            if (!o) throw RefusedInside{o};
        });
    } catch (const RefusedInside& r) {
        return r.outcome;
    }
    // Reached only when the body returned done and the transaction ended without throwing.
    return Outcome::done();
}

}  // namespace

Outcome ApprovalService::checkApprove(DocumentKind kind, const QString& number,
                                      const QString& operatorName) const {
    // Checks stop at the first refusal: the right, existence and state first. Only for kinds that
    // move stock do the lines, the period and, when negative stock is not allowed, the stock
    // follow.
    if (Outcome o = rightsCheck(db_, kind, operatorName); !o) return o;
    const HeaderState h = readHeader(db_, KindInfo(kind), number);
    if (!h.exists) return notFound(number);
    if (h.approved) return alreadyApproved(number);
    if (!MovesStock(kind)) return Outcome::done();
    if (!hasLines(db_, kind, number)) return noLines();
    const ApprovalPeriod period = ReadApprovalPeriod(db_);
    if (!period.contains(h.date)) return Outcome::refused(period.outsideMessage());
    if (!ReadApprovalOptions(db_).allowNegativeStock) return CheckStockForApproval(db_, kind, number);
    return Outcome::done();
}

Outcome ApprovalService::checkUnapprove(DocumentKind kind, const QString& number,
                                        const QString& operatorName) const {
    if (Outcome o = rightsCheck(db_, kind, operatorName); !o) return o;
    const HeaderState h = readHeader(db_, KindInfo(kind), number);
    if (!h.exists) return notFound(number);
    if (!h.approved) return notApproved();
    // Un-approving checks neither stock nor lines; only a document that moves stock must still lie
    // in the open period.
    if (MovesStock(kind) && !ReadApprovalPeriod(db_).contains(h.date)) return unapproveOutsidePeriod();
    return Outcome::done();
}

Outcome ApprovalService::approve(DocumentKind kind, const QString& number, const QString& operatorName) {
    if (Outcome o = checkApprove(kind, number, operatorName); !o) return o;
    // The check runs with no transaction open and may be out of date once the write begins, which
    // is why approveInside checks again.
    return inWriteTransaction(db_, [&] { return approveInside(kind, number, operatorName); });
}

Outcome ApprovalService::unapprove(DocumentKind kind, const QString& number, const QString& operatorName) {
    if (Outcome o = checkUnapprove(kind, number, operatorName); !o) return o;
    return inWriteTransaction(db_, [&] { return unapproveInside(kind, number, operatorName); });
}

// Moves the status with a conditional update, which also locks the header row: of two copies approving the
// same document at once, the second finds it approved and is refused. The row version moves with it (from 0
// when a row written before versions were counted holds none), so a document screen still showing the
// entered document on another PC cannot save over the approval.
Outcome ApprovalService::claim(DocumentKind kind, const QString& number, const QString& operatorName,
                               bool approve) {
    const DocumentKindInfo& k = KindInfo(kind);
    // Approving moves from the entered state, and un-approving from the approved value back to
    // entered. The condition on the old state is what makes the update change nothing for a second
    // caller racing the first.
    const QString from = approve ? EnteredCondition(k.statusField, k.enteredValue)
                                 : k.statusField + u" = "_qs + k.approvedValue;
    const QString to = approve ? k.approvedValue : k.enteredValue;
    const int changed = db_.exec(u"UPDATE "_qs + k.headerTable + u" SET "_qs + k.statusField + u" = "_qs +
                                     to + u", "_qs + k.approverField + u" = ?, "_qs + RowVersionIncrement() +
                                     keyCondition(k) + u" AND "_qs + from,
                                 {approve ? operatorName : QString(u""_qs), number});
    if (changed > 0) return Outcome::done();
    // No row changed, so the header is read again to tell a missing document from one already in
    // the target state.
    const HeaderState h = readHeader(db_, k, number);
    if (!h.exists) return notFound(number);
    return approve ? alreadyApproved(number) : notApproved();
}

Outcome ApprovalService::approveInside(DocumentKind kind, const QString& number,
                                       const QString& operatorName) {
    if (Outcome o = claim(kind, number, operatorName, true); !o) return o;
    if (!MovesStock(kind)) return Outcome::done();

    // The period and the date are read after the claim, so a month closed or a date changed since
    // checkApprove is caught here.
    const ApprovalPeriod period = ReadApprovalPeriod(db_);
    if (!period.contains(readHeader(db_, KindInfo(kind), number).date))
        return Outcome::refused(period.outsideMessage());
    if (!hasLines(db_, kind, number)) return noLines();
    const ApprovalOptions options = ReadApprovalOptions(db_);
    if (!options.allowNegativeStock)
        if (Outcome o = CheckStockForApproval(db_, kind, number); !o) return o;

    PostDocument(db_, kind, number, PostingDirection::Approve);
    // For a sale, each line's HWMC is copied from the Xs_xsd header row with the same XSDH.
    if (kind == DocumentKind::Sale)
        db_.exec(
            u"UPDATE Xs_xsdmx SET HWMC = (SELECT h.HWMC FROM Xs_xsd h WHERE h.XSDH = Xs_xsdmx.XSDH) "
            u"WHERE XSDH = ?"_qs,
            {number});
    // Prices are remembered only for sales and sales returns, and only when the option is on.
    if (options.rememberDealPrice && (kind == DocumentKind::Sale || kind == DocumentKind::SalesReturn))
        RememberDealPrices(db_, number);
    // The stock is checked again after posting, inside the transaction, so a shortage found now
    // rolls back the postings and the claim together.
    if (!options.allowNegativeStock) return CheckStockAfterIssue(db_, kind, number);
    return Outcome::done();
}

Outcome ApprovalService::unapproveInside(DocumentKind kind, const QString& number,
                                         const QString& operatorName) {
    if (Outcome o = claim(kind, number, operatorName, false); !o) return o;
    if (!MovesStock(kind)) return Outcome::done();
    // The date is read after the claim, while the header row is held by it.
    if (!ReadApprovalPeriod(db_).contains(readHeader(db_, KindInfo(kind), number).date))
        return unapproveOutsidePeriod();
    PostDocument(db_, kind, number, PostingDirection::Unapprove);
    return Outcome::done();
}

}  // namespace jinlv
