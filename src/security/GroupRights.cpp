/*
 * Maps stored rights values to the cell texts the rights editor shows and back, and reads one
 * group's rights rows from FzUserQx; RightsValueOf and ToggledRightsText work on the texts
 * RightsValueText produces.
 */
#include "security/GroupRights.h"

#include "store/Database.h"

namespace jinlv {

QString AdministratorGroupName() {
    return u"系统管理员组"_qs;
}
QString SystemOperatorName() {
    return u"System"_qs;
}

QString RightsValueText(int value) {
    switch (value) {
        case 0:
            return u"禁止"_qs;
        case 1:
            return u"可用"_qs;
        case 2:
            return u"*"_qs;
    }
    // Values outside the three still grant; show them as the fixed mark rather than pretend they are "可用".
    return u"*"_qs;
}

// Only the exact texts map to a grant, so RightsValueText(RightsValueOf(t)) gives t back for all
// three texts, while any other text becomes 0, "禁止".
int RightsValueOf(const QString& text) {
    if (text == u"可用"_qs) return 1;
    if (text == u"*"_qs) return 2;
    return 0;
}

// "*" is returned unchanged, so a fixed grant cannot be switched off through this toggle.
QString ToggledRightsText(const QString& text) {
    if (text == u"可用"_qs) return u"禁止"_qs;
    if (text == u"禁止"_qs) return u"可用"_qs;
    return text;
}

QString GroupRightsRow::caption() const {
    // Only SecCZ 1 marks a heading; any other value, 2 included, shows the bare name.
    return SecCZ == 1 ? u"【"_qs + XTMC + u"】"_qs : XTMC;
}

QVector<GroupRightsRow> LoadGroupRights(const Database& db, const QString& group) {
    QVector<GroupRightsRow> out;
    const RowSet rows = db.query(
        u"SELECT XTMC, SXH, SecCX, SecCZ, SecAdd, SecEdit, SecDel, SecPrint, SecSH, SecCB FROM FzUserQx "
        "WHERE GroupName = ? ORDER BY SXH"_qs,
        {group});
    for (const Row& r : rows) {
        GroupRightsRow g;
        g.XTMC = r.text(u"XTMC"_qs);
        g.SXH = int(r.integer(u"SXH"_qs));
        g.SecCZ = int(r.integer(u"SecCZ"_qs));
        g.SecCX = int(r.integer(u"SecCX"_qs));
        g.SecAdd = int(r.integer(u"SecAdd"_qs));
        g.SecEdit = int(r.integer(u"SecEdit"_qs));
        g.SecDel = int(r.integer(u"SecDel"_qs));
        g.SecPrint = int(r.integer(u"SecPrint"_qs));
        g.SecSH = int(r.integer(u"SecSH"_qs));
        g.SecCB = int(r.integer(u"SecCB"_qs));
        out.append(g);
    }
    return out;
}

}  // namespace jinlv
