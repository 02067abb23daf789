#pragma once

#include <memory>

#include "TestDatabase.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "store/LoginContext.h"
#include "store/SizeGroupTables.h"

namespace jinlv::test {

// A small shop in the open period December 2026, written with plain SQL: two goods of category "上衣", sales
// on three days with a return, an unapproved sale and one outside the range; purchases from two suppliers on
// two dates each; stock ledger rows of the open and of a closed period; receivable and payable vouchers
// before and in the period, a deposit, an unapproved voucher and one after the period.
class ReportFixture : public StoreTest {
protected:
    void SetUp() override;
    ReportRequest request(const QString& reportName) const;
    ReportContext context() { return {db(), sizes_, login_.AmountDecimals, login_.OpenPeriodText()}; }

    LoginContext login_;
    SizeGroupTables sizes_;
};

}  // namespace jinlv::test
