/*
 * Looks up master records by code. RecordByCode picks the table and key column for the record
 * kind, and the picker lookups wrap it so that the operator is told when a typed code is unknown.
 */
#include "masterdata/PartnerLookup.h"

#include "store/Database.h"
#include "store/Notice.h"

namespace jinlv {

namespace {

// An empty code returns nothing without a query or a notice. A lookup that finds nothing shows the
// given message as an information notice and still returns the empty result.
std::optional<Row> findOne(const Database& db, MasterRecordKind kind, const QString& code,
                           const QString& missing) {
    if (code.isEmpty()) return std::nullopt;
    auto row = RecordByCode(db, kind, code);
    if (!row) notify(NoticeIcon::Information, missing);
    return row;
}

}  // namespace

std::optional<Row> RecordByCode(const Database& db, MasterRecordKind kind, const QString& code) {
    switch (kind) {
        case MasterRecordKind::Goods:
            return db.queryOne(u"SELECT BOMPM.* FROM BOMPM WHERE BOMPM.PartNumber = ?"_qs, {code});
        case MasterRecordKind::Customer:
            return db.queryOne(u"SELECT JcxxKH.* FROM JcxxKH WHERE JcxxKH.KHBH = ?"_qs, {code});
        case MasterRecordKind::Supplier:
            return db.queryOne(u"SELECT JcxxCs.* FROM JcxxCs WHERE JcxxCs.CSBH = ?"_qs, {code});
        case MasterRecordKind::Employee:
            return db.queryOne(u"SELECT JcxxZY.* FROM JcxxZY WHERE JcxxZY.GZBH = ?"_qs, {code});
    }
    // Reached only for a kind value outside the listed cases.
    return std::nullopt;
}

std::optional<Row> FindCustomer(const Database& db, const QString& code) {
    return findOne(db, MasterRecordKind::Customer, code, u"客户编号尚未记录 ,请在客户档案中添加此客户"_qs);
}

std::optional<Row> FindSupplier(const Database& db, const QString& code) {
    return findOne(db, MasterRecordKind::Supplier, code, u"厂商编号尚未记录 ,请在客户档案中添加此客户"_qs);
}

std::optional<Row> FindEmployee(const Database& db, const QString& code) {
    return findOne(db, MasterRecordKind::Employee, code, u"职员编号尚未记录 ,请在职员档案中添加"_qs);
}

RowSet LoadEmployeeList(const Database& db) {
    return db.query(u"SELECT JcxxZy.GZBH, JcxxZy.ZYXM, JcxxZy.BMMC FROM JcxxZy ORDER BY JcxxZy.GZBH"_qs);
}

}  // namespace jinlv
