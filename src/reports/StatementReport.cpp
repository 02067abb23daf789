/*
 * Builds the customer or supplier statements from the voucher table FzCw_Pzk joined to the partner
 * table. A StatementSide supplies the mirrored table, column, voucher and caption names. The
 * shared condition limits rows to approved vouchers of the side's ledger up to the end date, and
 * BuildStatement picks the summary or the ledger form. The summary does its arithmetic per partner
 * in SQL with conditional sums; the ledger streams the vouchers in partner order and keeps a
 * running balance in C++.
 */
#include "reports/StatementReport.h"

#include "reports/BoundCondition.h"
#include "reports/ReportCells.h"
#include "reports/ReportReading.h"
#include "reports/ReportRequest.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

namespace {

// The mirrored words and columns of the two sides.
struct StatementSide {
    // sideOf fills these fields positionally, so their declaration order fixes which text lands
    // where.
    QString ledger, partnerTable, partnerKey, partnerName;
    QString goodsVoucher, returnVoucher, moneyVoucher;
    QString goodsColumn, moneyColumn;  // of FzCw_Pzk
    QString deposit, opening, sales, returns, net, allowance, paid, balance;
    QString ledgerGoods, ledgerPaid, ledgerBalance, periodClosing;
};

const StatementSide& sideOf(const QString& reportName) {
    // Customers take goods from DFHJ and money from JFHJ; suppliers take them the other way round.
    static const StatementSide customers{
        u"应收凭证"_qs, u"JcxxKH"_qs,   u"KHBH"_qs,     u"KHMC"_qs,     u"销售单"_qs,   u"销退单"_qs,
        u"收款单"_qs,   u"DFHJ"_qs,     u"JFHJ"_qs,     u"保证金"_qs,   u"上期应收"_qs, u"销售金额"_qs,
        u"销退金额"_qs, u"净销售额"_qs, u"销售折让"_qs, u"实收金额"_qs, u"应收金额"_qs, u"销售金额"_qs,
        u"实收金额"_qs, u"未收金额"_qs, u"本期应收"_qs};
    static const StatementSide suppliers{
        u"应付凭证"_qs, u"JcxxCs"_qs,   u"CSBH"_qs,     u"CSMC"_qs,     u"进货单"_qs,   u"进退单"_qs,
        u"付款单"_qs,   u"JFHJ"_qs,     u"DFHJ"_qs,     u"保证金"_qs,   u"上期应付"_qs, u"进货金额"_qs,
        u"进退金额"_qs, u"实际进货"_qs, u"进货折让"_qs, u"实付金额"_qs, u"应付金额"_qs, u"进货金额"_qs,
        u"实付金额"_qs, u"应付金额"_qs, u"本期应付"_qs};
    // Any name not starting with "厂商" reads as a customer statement.
    return reportName.startsWith(u"厂商"_qs) ? suppliers : customers;
}

const QString kDeposit = u"保证金"_qs;
const QString kAllowance = u"折让"_qs;

BoundCondition statementCondition(const ReportContext& ctx, const StatementSide& side,
                                  const ReportRequest& r) {
    BoundCondition c;
    // Only approved vouchers of this side's ledger that have a partner code; e.g. the customer
    // side binds true and "应收凭证".
    c.add(u"V.SH = ? AND V.PZXZ = ? AND V.KHBH IS NOT NULL"_qs, {true, side.ledger});
    // There is no lower date bound, because vouchers before the start are needed for the opening
    // balance.
    c.add(u"V.RQ <= ?"_qs, {r.to});
    const Dialect& d = ctx.db.dialect();
    c.addCodeAndName(d, u"V.KHBH"_qs, r.partnerCode, u"P."_qs + side.partnerName, r.partnerName, r.partnerOr);
    if (!r.employeeCode.trimmed().isEmpty()) c.addChoice(u"V.GZBH"_qs, r.employeeCode.trimmed());
    if (!r.remark.trimmed().isEmpty()) c.addPattern(d, u"V.PZZY"_qs, r.remark);
    return c;
}

QString from(const StatementSide& side) {
    return u" FROM FzCw_Pzk V INNER JOIN "_qs + side.partnerTable + u" P ON V.KHBH = P."_qs + side.partnerKey;
}

ReportTable summary(const ReportContext& ctx, const StatementSide& side, const ReportRequest& r,
                    const BoundCondition& c, int* partners) {
    const QString g = u"V."_qs + side.goodsColumn, m = u"V."_qs + side.moneyColumn;
    // A null settlement method compares as an empty text, so it counts as neither deposit nor
    // allowance.
    const QString jsfs = u"COALESCE(V.JSFS, '')"_qs;
    auto sum = [](const QString& when, const QString& column) {
        return u"SUM(CASE WHEN "_qs + when + u" THEN "_qs + column + u" ELSE 0 END)"_qs;
    };
    // The three tests read alike; which voucher type each one matches comes only from its bound
    // value in params.
    const QString goods = u"V.PZLX = ?"_qs, ret = u"V.PZLX = ?"_qs, money = u"V.PZLX = ?"_qs;
    const QString sql =
        u"SELECT V.KHBH, MIN(P."_qs + side.partnerName + u"), "_qs +
        sum(money + u" AND "_qs + jsfs + u" = ?"_qs, m) + u", "_qs +                                // BZJ
        sum(goods + u" AND V.RQ < ?"_qs, g) + u", "_qs +                                            // QXHJE
        sum(ret + u" AND V.RQ < ?"_qs, g) + u", "_qs +                                              // QXTJE
        sum(money + u" AND V.RQ < ? AND "_qs + jsfs + u" <> ?"_qs, m) + u", "_qs +                  // QSSJE
        sum(goods + u" AND V.RQ >= ?"_qs, g) + u", "_qs +                                           // XHJE
        sum(ret + u" AND V.RQ >= ?"_qs, g) + u", "_qs +                                             // XTJE
        sum(money + u" AND V.RQ >= ? AND "_qs + jsfs + u" = ?"_qs, m) + u", "_qs +                  // XSZR
        sum(money + u" AND V.RQ >= ? AND "_qs + jsfs + u" <> ? AND "_qs + jsfs + u" <> ?"_qs, m) +  // SSJE
        from(side) + u" WHERE "_qs + c.where() + u" GROUP BY V.KHBH ORDER BY V.KHBH"_qs;
    // Twenty values in the exact order of the select's placeholders, column by column: deposit
    // (money type, 保证金), earlier goods, earlier returns, earlier money without deposits, period
    // goods, period returns, period allowances, and period money without deposits or allowances.
    QVariantList params{side.moneyVoucher,
                        kDeposit,
                        side.goodsVoucher,
                        r.from,
                        side.returnVoucher,
                        r.from,
                        side.moneyVoucher,
                        r.from,
                        kDeposit,
                        side.goodsVoucher,
                        r.from,
                        side.returnVoucher,
                        r.from,
                        side.moneyVoucher,
                        r.from,
                        kAllowance,
                        side.moneyVoucher,
                        r.from,
                        kDeposit,
                        kAllowance};
    // The WHERE follows the select list in the text, so its values come last.
    params += c.params;
    const QStringList captions{QString(),      u"编号"_qs, u"名称"_qs,   side.deposit,
                               side.opening,   side.sales, side.returns, side.net,
                               side.allowance, side.paid,  side.balance};
    ReportTable table(0, captions.size());
    QStringList header = captions;
    header[1] = side.partnerKey == u"KHBH"_qs ? u"客户编号"_qs : u"厂商编号"_qs;
    header[2] = side.partnerKey == u"KHBH"_qs ? u"客户名称"_qs : u"厂商名称"_qs;
    table.appendRow(header);
    table.setColumnWidth(0, 0);
    table.setColumnWidth(1, 1200);
    table.setColumnWidth(2, 2200);
    for (int i = 3; i < captions.size(); ++i) table.setColumnWidth(i, 1000);
    const int dec = ctx.amountDecimals;
    QVector<Money> totals(8);
    const int count = ForEachRow(ctx.db, sql, params, [&](const ReportRow& row) {
        QVector<Money> v(8);
        // v holds BZJ, QXHJE, QXTJE, QSSJE, XHJE, XTJE, XSZR and SSJE, read from result column 2
        // onward.
        for (int i = 0; i < 8; ++i) v[i] = MoneyOf(row.value(2 + i));
        // Opening is earlier goods less earlier returns and earlier payments; e.g. 1000 − 100 −
        // 600 = 300. With period sales 500, returns 50, allowance 20 and payment 200, the closing
        // balance is 300 + 500 − 50 − 20 − 200 = 530. The deposit shows in its own column and
        // enters neither figure.
        const Money opening = v[1] - v[2] - v[3];
        const QVector<Money> shown{v[0],        opening, v[4], v[5],
                                   v[4] - v[5], v[6],    v[7], opening + v[4] - v[5] - v[6] - v[7]};
        QStringList texts{QString(), KeyText(row.value(0).toString().trimmed()),
                          KeyText(row.value(1).toString().trimmed())};
        for (int i = 0; i < 8; ++i) {
            texts << MoneyText(shown[i], dec);
            totals[i] += shown[i];
        }
        table.appendRow(texts);
    });
    // count is the number of grouped partner rows.
    if (partners) *partners = count;
    // With no partner the grid has only its header and no total row.
    if (count == 0) return table;
    QStringList texts{QString(), u"合计"_qs, QString()};
    for (const Money& t : totals) texts << MoneyText(t, dec);
    table.appendRow(texts, ReportTable::kTotalBackground);
    return table;
}

ReportTable ledger(const ReportContext& ctx, const StatementSide& side, const ReportRequest& r,
                   const BoundCondition& c, int* partners) {
    // The trailing placeholder excludes deposit vouchers; ordering by partner, date and SYH keeps
    // each partner's vouchers together and in sequence.
    const QString sql = u"SELECT V.KHBH, P."_qs + side.partnerName +
                        u", V.RQ, V.SYH, V.PZLX, V.JSFS, V.PZZY, V."_qs + side.goodsColumn + u", V."_qs +
                        side.moneyColumn + from(side) + u" WHERE "_qs + c.where() +
                        u" AND COALESCE(V.JSFS, '') <> ? ORDER BY V.KHBH, V.RQ, V.SYH"_qs;
    const bool customers = side.partnerKey == u"KHBH"_qs;
    const QStringList captions{QString(),
                               customers ? u"客户编号"_qs : u"厂商编号"_qs,
                               customers ? u"客户名称"_qs : u"厂商名称"_qs,
                               u"日期"_qs,
                               u"单据编号"_qs,
                               u"凭证类型"_qs,
                               u"结算方式"_qs,
                               u"摘要"_qs,
                               side.ledgerGoods,
                               side.ledgerPaid,
                               side.ledgerBalance};
    ReportTable table(0, captions.size());
    table.appendRow(captions);
    const QVector<int> widths{0, 900, 1200, 1000, 1000, 1100, 1500, 1500, 1100, 1100, 1100};
    for (int i = 0; i < widths.size(); ++i) table.setColumnWidth(i, widths[i]);
    const int dec = ctx.amountDecimals;
    // The running balance is carried at 4 decimals when amounts show decimals, otherwise at 2.
    const int kept = dec > 0 ? 4 : 2;

    QString partner;
    int openingRow = -1, count = 0;
    Money balance, goodsSum, moneySum;
    // Closes a partner: a row dated at the end date with the period's goods and money sums and the
    // final balance.
    auto close = [&] {
        QStringList texts(captions.size());
        texts[3] = DateToYmd(r.to);
        texts[7] = side.periodClosing;
        texts[8] = MoneyText(goodsSum, dec);
        texts[9] = MoneyText(moneySum, dec);
        texts[10] = MoneyText(balance, dec);
        table.appendRow(texts, ReportTable::kTotalBackground);
    };
    // The condition's values come first, then 保证金 for the trailing COALESCE test.
    ForEachRow(ctx.db, sql, c.params + QVariantList{kDeposit}, [&](const ReportRow& row) {
        const QString code = row.value(0).toString();
        // A partner starts when the untrimmed code changes, which works only because the query
        // orders by it.
        if (openingRow < 0 || code != partner) {
            if (openingRow >= 0) close();
            QStringList texts(captions.size());
            texts[1] = KeyText(code.trimmed());
            texts[2] = KeyText(row.value(1).toString().trimmed());
            texts[3] = DateToYmd(r.from);
            texts[7] = side.opening;
            // The opening row is kept by index so that earlier vouchers can update its balance
            // cell.
            openingRow = table.appendRow(texts, ReportTable::kSubtotalBackground);
            partner = code;
            balance = goodsSum = moneySum = Money{};
            ++count;
        }
        const QDate date = row.value(2).toDate();
        const bool isReturn = row.value(4).toString().trimmed() == side.returnVoucher;
        const Money goods = MoneyOf(row.value(7)), money = MoneyOf(row.value(8));
        const Money signedGoods = isReturn ? -goods : goods;
        // Vouchers before the start only move the balance shown on the opening row; they are not
        // listed and stay out of the period sums.
        if (date < r.from) {
            balance += signedGoods;
            balance -= money;
            table.setText(openingRow, 10, MoneyText(balance, dec));
            return;
        }
        QStringList texts(captions.size());
        texts[3] = DateToYmd(date);
        texts[4] = row.value(3).toString().trimmed();
        texts[5] = row.value(4).toString().trimmed();
        texts[6] = row.value(5).toString().trimmed();
        texts[7] = row.value(6).toString().trimmed();
        // A return's negated amount is written as a plain number of up to 15 significant digits
        // rather than through MoneyText.
        texts[8] = isReturn ? QString::number(signedGoods.toDouble(), 'g', 15) : MoneyText(goods, dec);
        texts[9] = MoneyText(money, dec);
        goodsSum += signedGoods;
        moneySum += money;
        // The balance passes through decimal text at kept places on each row, so the next row
        // builds on the rounded value; e.g. with kept 4, 12.345678 is carried on as 12.3457.
        balance = Money::fromDecimalText((balance + signedGoods - money).toPlainText(kept));
        texts[10] = MoneyText(balance, dec);
        table.appendRow(texts);
    });
    // Closes the last partner; an empty result adds no rows.
    if (openingRow >= 0) close();
    if (partners) *partners = count;
    return table;
}

}  // namespace

ReportTable BuildStatement(const ReportContext& context, const ReportRequest& request,
                           BoundCondition* conditionOut, int* partners) {
    const StatementSide& side = sideOf(request.reportName);
    const BoundCondition condition = statementCondition(context, side, request);
    if (conditionOut) {
        *conditionOut = condition;
    }
    // Names ending "明细" get the ledger; every other name gets the summary.
    return request.reportName.endsWith(u"明细"_qs) ? ledger(context, side, request, condition, partners)
                                                   : summary(context, side, request, condition, partners);
}

}  // namespace jinlv
