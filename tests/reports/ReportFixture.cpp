/*
 * Prepares each report test in order: the store's own setup, then the fixture shop, then the login
 * parameters and size groups read back from that shop's database.
 */
#include "ReportFixture.h"

#include "reports/ReportRunner.h"
#include "shops/ReportShop.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv::test {

void ReportFixture::SetUp() {
    StoreTest::SetUp();
    FillReportShop(db());
    SystemParameters parameters(db());
    LoadSystemParameters(login_, parameters);
    sizes_.LoadSizeGroups(db());
}

ReportRequest ReportFixture::request(const QString& reportName) const {
    return DefaultReportRequest(reportName, login_);
}

}  // namespace jinlv::test
