/*
 * Tests the money document rules without a UI: the order of CheckMoneyDocument's refusals, the
 * field values MoneyDocumentFields writes for the receipt and payment setups, and which stored
 * vouchers the approved and unapproved WHERE clauses of each setup select. typed() builds an input
 * that passes every check, and each case changes only what it needs.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "documents/MoneyDocumentFields.h"
#include "store/Database.h"

// Lets gtest print QString values as quoted text in failure messages, instead of as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::StoreTest;

MoneyDocumentInput typed() {
    MoneyDocumentInput in;
    in.partnerCode = u"001"_qs;
    // The thousands separator is part of the typed text, so the amount parser must accept it.
    in.amountText = u"1,200.50"_qs;
    in.date = QDate(2026, 12, 5);
    in.employeeCode = u"007"_qs;
    in.employeeName = u"张三"_qs;
    in.enteringOperator = u"System"_qs;
    return in;
}

TEST(MoneyDocumentChecks, RunInTheirOrder) {
    struct Case {
        std::function<void(MoneyDocumentInput&)> change;
        QString refusal;  // empty: accepted
    };
    // Cases run in order. A negative amount is accepted. A blank partner code with a zero amount
    // reports the partner, so that check comes first. Editing (adding false) with a zero amount
    // reports the amount before the missing number. Editing with a stored number passes.
    const std::vector<Case> cases = {
        {[](MoneyDocumentInput&) {}, QString()},
        {[](MoneyDocumentInput& i) { i.amountText = u"-100"_qs; }, QString()},
        {[](MoneyDocumentInput& i) {
             i.partnerCode = u" "_qs;
             i.amountText = u"0"_qs;
         },
         u"请先输入客户编号"_qs},
        {[](MoneyDocumentInput& i) {
             i.amountText = u"0.00"_qs;
             i.adding = false;
         },
         u"结算金额为零"_qs},
        {[](MoneyDocumentInput& i) { i.adding = false; }, u"结算单号不能空白"_qs},
        {[](MoneyDocumentInput& i) {
             i.adding = false;
             i.storedNumber = u"SK0000001"_qs;
         },
         QString()},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        MoneyDocumentInput in = typed();
        cases[n].change(in);
        const Outcome o = CheckMoneyDocument(in);
        // An empty refusal text must coincide with ok().
        EXPECT_EQ(o.text(), cases[n].refusal);
        EXPECT_EQ(o.ok(), cases[n].refusal.isEmpty());
    }
}

QVariant fieldOf(const FieldValues& v, const QString& name) {
    for (const auto& [field, value] : v)
        if (field == name) return value;
    // A placeholder value distinguishes a missing field from an empty one.
    return QVariant(u"(absent)"_qs);
}

TEST(MoneyDocumentFields, AReceiptDebitsTheCustomerAndAPaymentCreditsTheSupplier) {
    MoneyDocumentInput in = typed();
    const FieldValues r = MoneyDocumentFields(ReceiptSetup(), in);
    EXPECT_EQ(fieldOf(r, u"PZLX"_qs).toString(), u"收款单"_qs);
    EXPECT_EQ(fieldOf(r, u"PZXZ"_qs).toString(), u"应收凭证"_qs);
    EXPECT_EQ(fieldOf(r, u"JSFS"_qs).toString(), u"销售结算"_qs);
    // 1,200.50 becomes 12005000 units, i.e. 1200.50 × 10000. The receipt puts the amount in the
    // debit total and the payment puts it in the credit total.
    EXPECT_EQ(fieldOf(r, u"JFHJ"_qs).value<Money>(), Money::fromUnits(12005000));
    EXPECT_TRUE(fieldOf(r, u"DFHJ"_qs).value<Money>().isZero());
    EXPECT_EQ(fieldOf(r, u"JSPH"_qs).toString(), u" "_qs);
    EXPECT_EQ(fieldOf(r, u"YWDH"_qs).toString(), u" "_qs);
    EXPECT_EQ(fieldOf(r, u"PZZY"_qs).toString(), u""_qs);  // the receipt keeps an empty summary empty
    EXPECT_EQ(fieldOf(r, u"SRY"_qs).toString(), u"System"_qs);

    in.partnerCode = u"S01"_qs;
    // Once the operator is cleared, the payment's fields contain no SRY entry at all.
    in.enteringOperator.clear();
    const FieldValues p = MoneyDocumentFields(PaymentSetup(), in);
    EXPECT_EQ(fieldOf(p, u"PZLX"_qs).toString(), u"付款单"_qs);
    EXPECT_EQ(fieldOf(p, u"PZXZ"_qs).toString(), u"应付凭证"_qs);
    EXPECT_EQ(fieldOf(p, u"JSFS"_qs).toString(), u"进货结算"_qs);
    EXPECT_EQ(fieldOf(p, u"KHBH"_qs).toString(), u"S01"_qs);
    EXPECT_TRUE(fieldOf(p, u"JFHJ"_qs).value<Money>().isZero());
    EXPECT_EQ(fieldOf(p, u"DFHJ"_qs).value<Money>(), Money::fromUnits(12005000));
    EXPECT_EQ(fieldOf(p, u"PZZY"_qs).toString(), u" "_qs);  // the payment writes one blank
    EXPECT_EQ(fieldOf(p, u"SRY"_qs).toString(), u"(absent)"_qs);
}

TEST_F(StoreTest, TheApprovedReceiptListShowsOtherReceiptVouchers) {
    db().exec(
        u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, KHBH, SH) VALUES "
        u"('SK1', '收款单', '应收凭证', '001', TRUE), ('SK2', '收款单', '应收凭证', '001', FALSE), "
        u"('YS1', '预收款', '收款凭证', '001', FALSE), ('XS1', '销售单', '应收凭证', '001', TRUE), "
        u"('FK1', '付款单', '应付凭证', 'S1', TRUE), ('FK2', '付款单', '应付凭证', 'S1', FALSE)"_qs);
    auto numbers = [&](const MoneyDocumentSetup& s, const QString& where) {
        QStringList out;
        for (const Row& r : db().query(s.selectFrom + where + s.order)) out << r.text(u"SYH"_qs);
        return out;
    };
    EXPECT_EQ(numbers(ReceiptSetup(), ReceiptSetup().unapprovedWhere), QStringList{u"SK2"_qs});
    // The approved receipt list returns SK1 together with YS1, an unapproved voucher of another
    // receipt type. XS1 and the payment vouchers are excluded.
    EXPECT_EQ(numbers(ReceiptSetup(), ReceiptSetup().approvedWhere), (QStringList{u"SK1"_qs, u"YS1"_qs}));
    EXPECT_EQ(numbers(PaymentSetup(), PaymentSetup().unapprovedWhere), QStringList{u"FK2"_qs});
    EXPECT_EQ(numbers(PaymentSetup(), PaymentSetup().approvedWhere), QStringList{u"FK1"_qs});
}

}  // namespace
}  // namespace jinlv
