/*
 * Copies the open accounting period and the option flags into the login context, either from the
 * database or from the reloaded system parameter rows.
 */
#include "store/LoginContext.h"

#include "store/AmountDecimals.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv {

bool LoginContext::InOpenPeriod(const QDate& d) const {
    return InPeriod(d, PeriodStart, PeriodEnd);
}

OpenPeriod LoginContext::HeldOpenPeriod() const {
    OpenPeriod p;
    p.start = PeriodStart;
    p.end = PeriodEnd;
    p.year = PeriodYear;
    p.month = PeriodMonth;
    return p;
}

void LoginContext::SetOpenPeriod(const OpenPeriod& period) {
    PeriodStart = period.start;
    PeriodEnd = period.end;
    PeriodYear = period.year;
    PeriodMonth = period.month;
    PeriodMonthText = period.monthText();
}

void RefreshOpenPeriod(LoginContext& context, const Database& db) {
    const OpenPeriod period = ReadOpenPeriod(db);
    // An invalid period read leaves the context's period as it was.
    if (period.isValid()) context.SetOpenPeriod(period);
}

void LoadSystemParameters(LoginContext& c, SystemParameters& p) {
    p.reload();
    // A missing row leaves its field unchanged. ListPickAllowed instead follows whether its row
    // exists, and AllowNegativeStock needs exactly 1 where the other flags take any non-zero
    // value.
    if (const SystemRow* r = p.find(u"当前会计期"_qs)) c.SetOpenPeriod(OpenPeriodFromRow(*r));
    if (const SystemRow* r = p.find(u"结帐日期"_qs)) c.ClosingDayOffset = static_cast<int>(r->SYSVAL);
    if (const SystemRow* r = p.find(u"允许负库存"_qs)) c.AllowNegativeStock = r->SYSVAL == 1;
    c.ListPickAllowed = p.has(u"物料编码体系"_qs);
    if (const SystemRow* r = p.find(u"打印状态板"_qs)) c.ShowPrintOptions = r->SYSVAL != 0;
    if (const SystemRow* r = p.find(u"记录交易价格"_qs)) c.RememberDealPrice = r->SYSVAL != 0;
    if (const SystemRow* r = p.find(u"调用交易价格"_qs)) c.UseLastDealPrice = r->SYSVAL != 0;
    if (const SystemRow* r = p.find(u"调用商品折扣"_qs)) c.RoundDiscountPrice = r->SYSVAL != 0;
    // PeriodEnd is recomputed from PeriodStart after SetOpenPeriod, replacing the end taken from
    // the row; this also happens when no period row exists.
    c.PeriodEnd = PeriodEndFor(c.PeriodStart);
    c.AmountDecimals = AmountDecimalsOf(p);
    c.SizeCodeSegment = {static_cast<int>(p.SysValueOf(u"规格起始位置"_qs)),
                         static_cast<int>(p.SysValueOf(u"规格代码长度"_qs))};
    c.GoodsCodeSegment = {static_cast<int>(p.SysValueOf(u"主面料起始位置"_qs)),
                          static_cast<int>(p.SysValueOf(u"主面料代码长度"_qs))};
}

}  // namespace jinlv
