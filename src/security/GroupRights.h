#pragma once

#include <QString>
#include <QVector>

namespace jinlv {

class Database;

// The group whose rights rows are the template of every new group, and the operator that always exists.
QString AdministratorGroupName();
QString SystemOperatorName();

// A stored rights value: 0 "禁止", 1 "可用", 2 "*" (granted and fixed). Any non-zero value grants.
QString RightsValueText(int value);
// The stored value of a cell text; unknown text reads as 0.
int RightsValueOf(const QString& text);
// What a double click makes of a cell: "可用" ↔ "禁止"; "*" and anything else stay as they are.
QString ToggledRightsText(const QString& text);

// One rights row of a group, as the rights editor shows it.
struct GroupRightsRow {
    QString XTMC;
    int SXH = 0;
    int SecCZ = 0;  // 1: a heading row, shown as "【name】"
    int SecCX = 0;
    int SecAdd = 0;
    int SecEdit = 0;
    int SecDel = 0;
    int SecPrint = 0;
    int SecSH = 0;
    int SecCB = 0;

    // The name as the editor shows it.
    QString caption() const;
};

// The rights rows of one group in SXH order.
QVector<GroupRightsRow> LoadGroupRights(const Database& db, const QString& group);

}  // namespace jinlv
