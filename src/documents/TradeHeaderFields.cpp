/*
 * Checks the header of a goods document and turns it into the field values a save writes.
 * CheckTradeHeader refuses a blank partner code with the setup's own message and icon.
 * TradeHeaderFields lists the fields in a fixed order; the optional ones pass through `put`, which
 * drops an empty value on the sales screens and keeps it on the purchase screens.
 */
#include "documents/TradeHeaderFields.h"

#include "store/CommonRoutines.h"

namespace jinlv {

Outcome CheckTradeHeader(const TradeDocumentSetup& setup, const TradeHeaderInput& input) {
    if (input.partnerCode.trimmed().isEmpty())
        return Outcome::refused(setup.missingPartnerMessage, setup.missingPartnerIcon);
    return Outcome::done();
}

FieldValues TradeHeaderFields(const TradeDocumentSetup& s, const TradeHeaderInput& in) {
    // A setup whose partner field is "CSBH" counts as a purchase; `put` then writes even an empty
    // value, clearing the stored one.
    const bool purchase = s.partnerField == u"CSBH"_qs;
    FieldValues v;
    auto put = [&](const QString& field, const QVariant& value, bool present) {
        if (present || purchase) v.push_back({field, value});
    };
    v.push_back({s.partnerField, in.partnerCode.trimmed()});
    v.push_back({s.statusField, 0});
    v.push_back({s.kindField, s.kindValue});
    // A purchase with an empty date writes a null QDate; a sale with an empty date writes no KPRQ
    // at all and keeps the stored date.
    put(u"KPRQ"_qs, in.date.isValid() ? QVariant(in.date) : QVariant(QMetaType::fromType<QDate>()),
        in.date.isValid());
    put(u"GZBH"_qs, in.handlerCode, !in.handlerCode.trimmed().isEmpty());
    put(s.handlerField, in.handlerName, !in.handlerName.trimmed().isEmpty());
    // Presence is tested on the untrimmed text before cutting; a 20-character reference saves its
    // first 15, and a reference of only spaces still counts as present.
    put(u"FPHM"_qs, in.reference.left(kReferenceLength), !in.reference.isEmpty());
    v.push_back({u"HKHJ"_qs, in.amount.toDouble()});
    v.push_back({u"SKHJ"_qs, in.tax.toDouble()});
    v.push_back({u"JSHJ"_qs, in.total.toDouble()});
    // Only the allowance is rounded by Round4 before it is written; the other three totals go in
    // as converted.
    v.push_back({u"ZRHJ"_qs, static_cast<double>(Round4(in.allowance.toDouble()))});
    put(u"BZ"_qs, in.remark, !in.remark.isEmpty());
    // CZRY is written for every kind, but only when the operator name is not blank.
    if (!in.enteringOperator.trimmed().isEmpty()) v.push_back({u"CZRY"_qs, in.enteringOperator});
    v.push_back({u"HWMC"_qs, u"门店"_qs});
    return v;
}

}  // namespace jinlv
