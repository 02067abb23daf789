/*
 * Checks a receipt or payment screen's input and turns it into the field values its save writes.
 * The setup decides which amount column receives the amount and how a blank summary is stored.
 */
#include "documents/MoneyDocumentFields.h"

#include <QCoreApplication>

#include "store/CommonRoutines.h"

namespace jinlv {

namespace {
// A local tr so that the messages translate under the "jinlv::MoneyDocument" context.
QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::MoneyDocument", text);
}
}  // namespace

Outcome CheckMoneyDocument(const MoneyDocumentInput& in) {
    // The checks run in order and the first one that fails is returned; a partner code of spaces
    // alone counts as missing.
    if (in.partnerCode.trimmed().isEmpty()) return Outcome::refused(tr("请先输入客户编号"));
    if (ParseMoney(in.amountText).isZero()) return Outcome::refused(tr("结算金额为零"));
    // Only an edited document needs a stored number; a new one gets it from the navigator when it
    // is first saved.
    if (!in.adding && in.storedNumber.isEmpty()) return Outcome::refused(tr("结算单号不能空白"));
    return Outcome::done();
}

FieldValues MoneyDocumentFields(const MoneyDocumentSetup& s, const MoneyDocumentInput& in) {
    const Money amount = ParseMoney(in.amountText);
    // The setup's amount column decides the side: with JFHJ an amount of 100 writes JFHJ = 100 and
    // DFHJ = Money(), otherwise the other way round.
    const bool receipt = s.amountField == u"JFHJ"_qs;
    FieldValues v{
        {u"PZLX"_qs, s.PZLX},
        {u"PZXZ"_qs, s.PZXZ},
        {u"RQ"_qs, in.date.isValid() ? QVariant(in.date) : QVariant(QMetaType::fromType<QDate>())},
        {u"JSFS"_qs, s.JSFS},
        {u"JSPH"_qs, NzText(in.reference)},
        {u"YWDH"_qs, NzText(in.businessNumber)},
        {u"KHBH"_qs, in.partnerCode},
        {u"GZBH"_qs, in.employeeCode},
        {u"JBRY"_qs, in.employeeName},
        {u"PZZY"_qs, s.blankSummaryAsBlank ? NzText(in.summary) : in.summary},
        {u"JFHJ"_qs, QVariant::fromValue(receipt ? amount : Money())},
        {u"DFHJ"_qs, QVariant::fromValue(receipt ? Money() : amount)},
    };
    // SRY is added only when an operator name is given; otherwise the field is left out of the
    // values.
    if (!in.enteringOperator.trimmed().isEmpty()) v.push_back({u"SRY"_qs, in.enteringOperator});
    return v;
}

}  // namespace jinlv
