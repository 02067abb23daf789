#pragma once

#include <QStringList>

#include "store/CompanyRow.h"

namespace jinlv {

class Session;

// The fifteen boxes of the company dialog, in order: GSMC, YWMC, GSDZ, YWDZ, TEL, FAX, LXR, YZBM, e_Mail,
// Net, FRDB, ZJL, SJ, YHZH, NSRH.
constexpr int kCompanyBoxCount = 15;

// What each box shows: its field, trimmed (a field holding nothing shows empty).
QStringList CompanyBoxTexts(const CompanyRecord& company);
// What is stored: each box's text followed by one blank, cut to 50 characters.
CompanyRecord CompanyFromBoxes(const QStringList& texts);
// Stores the boxes in the company row and in the session's held copy.
void SaveCompanyBoxes(Session& session, const QStringList& texts);

}  // namespace jinlv
