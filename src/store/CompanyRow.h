#pragma once

#include <QString>

namespace jinlv {

class Database;

// The operating company (FZGsXx), exactly one row.
struct CompanyRecord {
    QString GSMC, YWMC, GSDZ, YWDZ, TEL, FAX, LXR, YZBM, e_Mail, Net, FRDB, ZJL, SJ, YHZH, NSRH;
};

// Reads the company row, adding an empty one first when the table has none, so that the company screen and the
// report headers always find a row.
CompanyRecord LoadCompanyRow(Database& db);
// Writes the company row (the first one).
void SaveCompanyRow(Database& db, const CompanyRecord& company);

}  // namespace jinlv
