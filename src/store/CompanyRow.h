#pragma once

#include <QString>

namespace jinlv {

class Database;

// The operating company (FZGsXx), exactly one row.
struct CompanyRecord {
    QString GSMC, YWMC, GSDZ, YWDZ, TEL, FAX, LXR, YZBM, e_Mail, Net, FRDB, ZJL, SJ, YHZH, NSRH;
};

// Reads the company row; a table without one reads as an empty record. Only reads (printing calls it inside a
// read transaction).
CompanyRecord LoadCompanyRow(const Database& db);
// Writes the company row (the first one), adding it when the table has none.
void SaveCompanyRow(Database& db, const CompanyRecord& company);

}  // namespace jinlv
