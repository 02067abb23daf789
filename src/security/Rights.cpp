#include "security/Rights.h"

#include "store/Database.h"

namespace jinlv {

Rights::Rights(const Database& db, const QString& operatorName, const QString& functionName) {
    if (operatorName.isEmpty() || functionName.isEmpty()) return;
    const auto row = db.queryOne(
        u"SELECT FZUSE.USENAME, FZUSE.GroupName, FzUserQx.XTMC, FzUserQx.SXH, FzUserQx.SecCX, FzUserQx.SecCZ, "
        "FzUserQx.SecAdd, FzUserQx.SecEdit, FzUserQx.SecDel, FzUserQx.SecPrint, FzUserQx.SecSH, FzUserQx.SecCB "
        "FROM (FZUSE LEFT JOIN FzUserGroup ON FZUSE.GroupName = FzUserGroup.GroupName) "
        "LEFT JOIN FzUserQx ON FzUserGroup.GroupName = FzUserQx.GroupName "
        "WHERE FZUSE.USENAME = ? AND FzUserQx.XTMC = ? ORDER BY FzUserQx.SXH"_qs,
        {operatorName, functionName});
    if (!row) return;
    userName_ = row->text(u"USENAME"_qs);
    userGroup_ = row->text(u"GroupName"_qs);
    xtmc_ = row->text(u"XTMC"_qs);
    // Any non-zero value grants: 1 "可用" and 2 "*".
    SecCX = row->integer(u"SecCX"_qs) != 0;
    SecCZ = row->integer(u"SecCZ"_qs) != 0;
    SecAdd = row->integer(u"SecAdd"_qs) != 0;
    SecEdit = row->integer(u"SecEdit"_qs) != 0;
    SecDel = row->integer(u"SecDel"_qs) != 0;
    SecPrint = row->integer(u"SecPrint"_qs) != 0;
    SecSH = row->integer(u"SecSH"_qs) != 0;
    SecCB = row->integer(u"SecCB"_qs) != 0;
}

}  // namespace jinlv
