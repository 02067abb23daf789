#include "masterdata/PartnerLookup.h"

#include "store/Database.h"
#include "store/Notice.h"

namespace jinlv {

namespace {

std::optional<Row> findOne(const Database& db, const QString& sql, const QString& code,
                           const QString& missing) {
    if (code.isEmpty()) return std::nullopt;
    auto row = db.queryOne(sql, {code});
    if (!row) notify(NoticeIcon::Information, missing);
    return row;
}

}  // namespace

std::optional<Row> FindCustomer(const Database& db, const QString& code) {
    return findOne(db, u"SELECT JcxxKH.* FROM JcxxKH WHERE JcxxKH.KHBH = ?"_qs, code,
                   u"客户编号尚未记录 ,请在客户档案中添加此客户"_qs);
}

std::optional<Row> FindSupplier(const Database& db, const QString& code) {
    return findOne(db, u"SELECT JcxxCs.* FROM JcxxCs WHERE JcxxCs.CSBH = ?"_qs, code,
                   u"厂商编号尚未记录 ,请在客户档案中添加此客户"_qs);
}

std::optional<Row> FindEmployee(const Database& db, const QString& code) {
    return findOne(db, u"SELECT JcxxZY.* FROM JcxxZY WHERE JcxxZY.GZBH = ?"_qs, code,
                   u"职员编号尚未记录 ,请在职员档案中添加"_qs);
}

RowSet LoadEmployeeList(const Database& db) {
    return db.query(u"SELECT JcxxZy.GZBH, JcxxZy.ZYXM, JcxxZy.BMMC FROM JcxxZy ORDER BY JcxxZy.GZBH"_qs);
}

}  // namespace jinlv
