/*
 * Converts the company record to and from the fifteen text boxes of the company dialog and stores
 * it. fieldsOf lists pointers to the record's fields in box order, so reading and writing share
 * one mapping.
 */
#include "settings/CompanySettings.h"

#include <array>

#include "store/Session.h"

namespace jinlv {

namespace {
constexpr int kFieldLength = 50;

// The pointers refer into `c`, so they are valid only while that record lives.
std::array<QString*, kCompanyBoxCount> fieldsOf(CompanyRecord& c) {
    return {&c.GSMC,   &c.YWMC, &c.GSDZ, &c.YWDZ, &c.TEL, &c.FAX,  &c.LXR, &c.YZBM,
            &c.e_Mail, &c.Net,  &c.FRDB, &c.ZJL,  &c.SJ,  &c.YHZH, &c.NSRH};
}
}  // namespace

QStringList CompanyBoxTexts(const CompanyRecord& company) {
    // The record is copied because fieldsOf needs a non-const record.
    CompanyRecord c = company;
    QStringList texts;
    for (QString* field : fieldsOf(c)) texts << field->trimmed();
    return texts;
}

CompanyRecord CompanyFromBoxes(const QStringList& texts) {
    CompanyRecord c;
    const auto fields = fieldsOf(c);
    // Missing texts count as empty through value(i). For example, "ABC" is stored as "ABC ", and a
    // 60-character text keeps only its first 50.
    for (int i = 0; i < kCompanyBoxCount; ++i) *fields[i] = (texts.value(i) + u' ').left(kFieldLength);
    return c;
}

void SaveCompanyBoxes(Session& session, const QStringList& texts) {
    const CompanyRecord company = CompanyFromBoxes(texts);
    SaveCompanyRow(session.db(), company);
    // The held copy is updated only after SaveCompanyRow returns, so a failed write leaves it as
    // it was.
    session.companyRow = company;
}

}  // namespace jinlv
