/*
 * Resolves one operator's rights on one function: the constructor, UserQxsz and the setters record
 * the two names, and load clears every member and then fills them from the one row joining the
 * operator, the operator's group and that group's rights row for the function. allows maps a Right
 * to its member; RightCaption gives the editor's column text.
 */
#include "security/Rights.h"

#include "store/Database.h"

namespace jinlv {

QString RightCaption(Right right) {
    switch (right) {
        case Right::Query:
            return u"查询"_qs;
        case Right::Add:
            return u"添加"_qs;
        case Right::Edit:
            return u"修改"_qs;
        case Right::Delete:
            return u"删除"_qs;
        case Right::Print:
            return u"打印"_qs;
        case Right::Approve:
            return u"审核"_qs;
        case Right::Cost:
            return u"成本"_qs;
    }
    return {};
}

bool Rights::allows(Right right) const {
    switch (right) {
        case Right::Query:
            return SecCX;
        case Right::Add:
            return SecAdd;
        case Right::Edit:
            return SecEdit;
        case Right::Delete:
            return SecDel;
        case Right::Print:
            return SecPrint;
        case Right::Approve:
            return SecSH;
        case Right::Cost:
            return SecCB;
    }
    return false;
}

// Unlike the one-argument constructor, this one loads at once.
Rights::Rights(const Database& db, const QString& operatorName, const QString& functionName) : db_(&db) {
    UserQxsz(operatorName, functionName);
}

void Rights::UserQxsz(const QString& operatorName, const QString& functionName) {
    requestedName_ = operatorName;
    requestedXtmc_ = functionName;
    load();
}

void Rights::setUserName(const QString& operatorName) {
    requestedName_ = operatorName;
    // Loading waits until the function name is also set, so setting the two names in either order
    // loads as soon as the second is given.
    if (!requestedXtmc_.isEmpty()) load();
}

void Rights::setUserXtmc(const QString& functionName) {
    requestedXtmc_ = functionName;
    if (!requestedName_.isEmpty()) load();
}

void Rights::clear() {
    userName_.clear();
    userGroup_.clear();
    xtmc_.clear();
    userKey_.clear();
    SecCX = SecCZ = SecAdd = SecEdit = SecDel = SecPrint = SecSH = SecCB = false;
}

void Rights::load() {
    // Clearing first means a missing connection, an empty name or an unmatched row leaves every
    // member empty or false instead of the previous operator's values.
    clear();
    if (!db_ || requestedName_.isEmpty() || requestedXtmc_.isEmpty()) return;
    // The condition on FzUserQx.XTMC drops rows where a left join found nothing, so an operator
    // without a group, or a group without this function's row, yields no row.
    const auto row = db_->queryOne(
        u"SELECT FZUSE.USENAME, FZUSE.KEY, FZUSE.GroupName, FzUserQx.XTMC, FzUserQx.SXH, FzUserQx.SecCX, "
        "FzUserQx.SecCZ, FzUserQx.SecAdd, FzUserQx.SecEdit, FzUserQx.SecDel, FzUserQx.SecPrint, "
        "FzUserQx.SecSH, "
        "FzUserQx.SecCB "
        "FROM (FZUSE LEFT JOIN FzUserGroup ON FZUSE.GroupName = FzUserGroup.GroupName) "
        "LEFT JOIN FzUserQx ON FzUserGroup.GroupName = FzUserQx.GroupName "
        "WHERE FZUSE.USENAME = ? AND FzUserQx.XTMC = ? ORDER BY FzUserQx.SXH"_qs,
        {requestedName_, requestedXtmc_});
    if (!row) return;
    userName_ = row->text(u"USENAME"_qs);
    userGroup_ = row->text(u"GroupName"_qs);
    xtmc_ = row->text(u"XTMC"_qs);
    userKey_ = row->text(u"KEY"_qs);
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
