#include "pos/ReceiptCompletion.h"

#include <QCoreApplication>
#include <algorithm>

#include "pos/PosReceipt.h"
#include "posting/ApprovalOptions.h"
#include "posting/ApprovalPeriod.h"
#include "posting/DealPriceMemory.h"
#include "posting/DocumentPosting.h"
#include "posting/StockCheck.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/Numbering.h"
#include "store/OpenPeriod.h"
#include "store/PeriodTiming.h"

namespace jinlv {

namespace {

const QString kCounterWarehouse = u"门店"_qs;

QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::ReceiptCompletion", text);
}

QString orSpace(const QString& s) {
    return s.trimmed().isEmpty() ? u" "_qs : s;
}

struct RefusedInside {
    QString text;
};

// Line numbers: the lines ordered by code, colour, unit price, discount and size; the number grows whenever
// code, colour, price or discount differ from the line before, so all sizes of one group share one number.
QVector<int> groupNumbers(const QVector<PosLine>& lines) {
    QVector<int> order(lines.size());
    for (int i = 0; i < order.size(); ++i) order[i] = i;
    auto key = [&](int i) {
        const PosLine& l = lines[i];
        return std::make_tuple(l.SPBH, l.SPYS, l.unitPrice(), l.discount, l.SPGG);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    QVector<int> flh(lines.size());
    int current = 0;
    for (int k = 0; k < order.size(); ++k) {
        const PosLine& l = lines[order[k]];
        if (k == 0) {
            current = 1;
        } else {
            const PosLine& p = lines[order[k - 1]];
            if (l.SPBH != p.SPBH || l.SPYS != p.SPYS || l.unitPrice() != p.unitPrice() ||
                l.discount != p.discount)
                ++current;
        }
        flh[order[k]] = current;
    }
    return flh;
}

// Another copy of the program holds what the write needs (a lock, a write transaction, a conflict the
// engine gave up on): nothing was written and the same receipt can be completed again later.
bool isBusy(const DbError& e) {
    if (e.kind() == DbError::Kind::Busy || e.kind() == DbError::Kind::Locked) return true;
    const QString code = e.code();
    bool numeric = false;
    const int c = code.toInt(&numeric);
    if (numeric) return (c & 0xff) == 5 || (c & 0xff) == 6;  // SQLite: busy, locked
    return code == u"55P03"_qs || code == u"40001"_qs || code == u"40P01"_qs;
}

// Why a receipt dated `date` cannot go into the open period; empty when it can. After the period has ended
// the till says what to do in the counter's words; before it starts, approval's message gives the range.
QString periodRefusal(const Database& db, const QDate& date) {
    const OpenPeriod open = ReadOpenPeriod(db, PeriodRowHold::Shared);
    const ApprovalPeriod period{open.start, open.end, open.month};
    if (period.contains(date)) return {};
    if (const PeriodTiming timing = PeriodTimingOf(open, date); timing.ended())
        return tr("当前会计期间 %1 已结束，请先做每月结转，再开零售单").arg(timing.period);
    return period.outsideMessage();
}

}  // namespace

CompletionResult ReceiptCompletion::complete(const PosReceipt& receipt, const QString& cashier, QDate date) {
    CompletionResult result;
    if (receipt.isEmpty()) {
        result.message = tr("请先输入商品编号");
        return result;
    }
    // The period is checked before anything is written and again inside the write: another PC may have
    // closed the month since. The receipt's date must lie in the period approval accepts.
    try {
        if (const QString refusal = periodRefusal(db_, date); !refusal.isEmpty()) {
            result.message = refusal;
            return result;
        }
        QString number;
        db_.transaction([&] {
            if (const QString refusal = periodRefusal(db_, date); !refusal.isEmpty())
                throw RefusedInside{refusal};
            number = TakeNumber(db_, u"XS"_qs);
            write(receipt, number, cashier, date);
        });
        result.stored = true;
        result.number = number;
    } catch (const RefusedInside& r) {
        result.message = r.text;
    } catch (const DbError& e) {
        result.busy = isBusy(e);
        result.message = result.busy ? tr("数据库正忙，小票已保留，请稍后再付款结算。") + u'\n' + e.message()
                                     : e.fullText();
    }
    return result;
}

void ReceiptCompletion::write(const PosReceipt& receipt, const QString& number, const QString& cashier,
                              QDate date) {
    const bool ret = receipt.isReturn();
    const double sign = ret ? -1 : 1;
    const double net = receipt.net().toDouble() * sign;
    db_.exec(
        u"INSERT INTO Xs_xsd (XSDH, XSZT, GZBH, XSRY, KHBH, XSLB, HWMC, KPRQ, HKHJ, SKHJ, JSHJ, CZRY, SHRY) "
        u"VALUES (?, 1, ?, ?, ?, 0, ?, ?, ?, 0, ?, ?, ?)"_qs,
        {number, orSpace(receipt.salespersonCode), orSpace(receipt.salespersonName),
         receipt.card.trimmed().isEmpty() ? u"001"_qs : receipt.card, kCounterWarehouse, date, net, net,
         orSpace(cashier), orSpace(cashier)});

    const QVector<PosLine>& lines = receipt.lines();
    const QVector<int> flh = groupNumbers(lines);
    QString sql =
        u"INSERT INTO Xs_xsdmx (XSDH, FLH, JS, SPBH, SPYS, SPGG, HWMC, ZK, SL, SJSL, DJ, HSDJ, JE, JSHJ, SE) VALUES "_qs;
    QVariantList params;
    for (int i = 0; i < lines.size(); ++i) {
        const PosLine& l = lines[i];
        const double q = static_cast<double>(l.quantity) * sign;
        const double amount = l.amount().toDouble() * sign;
        const QString unit = l.unitPrice().toPlainText(4);
        if (i > 0) sql += u", "_qs;
        sql += u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"_qs;
        params << number << flh[i] << i + 1 << StoredKeyText(l.SPBH) << StoredKeyText(l.SPYS)
               << StoredKeyText(l.SPGG) << kCounterWarehouse << l.discount.toDouble() << q << q << unit
               << unit << amount << amount;
    }
    db_.exec(sql, params);

    PostDocument(db_, DocumentKind::Sale, number, PostingDirection::Approve);
    const ApprovalOptions options = ReadApprovalOptions(db_);
    if (options.rememberDealPrice) RememberDealPrices(db_, number);
    if (!options.allowNegativeStock)
        if (Outcome o = CheckStockAfterIssue(db_, DocumentKind::Sale, number); !o)
            throw RefusedInside{o.text()};
}

}  // namespace jinlv
