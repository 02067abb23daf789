/*
 * Maps the SYSFZXX system rows to the SystemSettings struct and back. optionRows pairs each row
 * name with the bool member it feeds, so reading and saving walk the same table through member
 * pointers. Saving writes the rows in one transaction and then refreshes the session context from
 * the held rows.
 */
#include "settings/SystemSettings.h"

#include <array>
#include <utility>

#include "store/AmountDecimals.h"
#include "store/Database.h"
#include "store/Session.h"

namespace jinlv {

namespace {
const QString kBookName = u"帐本名称"_qs;
const QString kAmountDecimals = AmountDecimalsOption();

std::array<std::pair<QString, bool SystemSettings::*>, 5> optionRows() {
    return {{{u"打印状态板"_qs, &SystemSettings::showPrintOptions},
             {u"允许负库存"_qs, &SystemSettings::allowNegativeStock},
             {u"记录交易价格"_qs, &SystemSettings::rememberDealPrice},
             {u"调用交易价格"_qs, &SystemSettings::useLastDealPrice},
             {u"调用商品折扣"_qs, &SystemSettings::roundDiscountPrice}}};
}
}  // namespace

SystemSettings ReadSystemSettings(const SystemParameters& rows) {
    SystemSettings s;
    if (const SystemRow* r = rows.find(kBookName)) s.bookName = r->SYSTEXT.trimmed();
    for (const auto& [name, member] : optionRows())
        if (const SystemRow* r = rows.find(name)) s.*member = r->SYSVAL == 1;
    s.fourDecimals = rows.SysValueOf(kAmountDecimals) > 0;
    return s;
}

void SaveSystemSettings(Session& session, const SystemSettings& s) {
    Database& db = session.db();
    SystemParameters& rows = session.systemRows;
    db.transaction([&] {
        // Rows absent from the held parameters are not created, and the book name is cut to 50
        // characters.
        if (rows.has(kBookName))
            db.exec(u"UPDATE SYSFZXX SET SYSTEXT = ? WHERE SYSID = ?"_qs, {s.bookName.left(50), kBookName});
        for (const auto& [name, member] : optionRows())
            if (rows.has(name))
                db.exec(u"UPDATE SYSFZXX SET SYSVAL = ? WHERE SYSID = ?"_qs, {s.*member ? 1 : 0, name});
        // Unlike the other options, the amount-decimals option is set through the held parameters
        // rather than by a direct UPDATE.
        rows.SetSysValue(kAmountDecimals, s.fourDecimals ? 1 : 0);
    });
    // The negative-stock flag is copied into the context before the context is reloaded from the
    // held rows.
    session.context.AllowNegativeStock = s.allowNegativeStock;
    LoadSystemParameters(session.context, rows);
}

}  // namespace jinlv
