/*
 * Checks the set-up values, then in one transaction locks the closing-period row, saves the
 * settings and marks "帐本名称" as set up with the book name cut to 50 characters. Every range check
 * runs before anything is written.
 */
#include "posting/AccountBookSetup.h"

#include "posting/ClosingPeriod.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv {

Outcome AccountBookSetup::run(const QString& bookName, const AccountBookSettings& s) {
    if (s.startYear < 1900 || s.startYear > 9999 || s.startMonth < 1 || s.startMonth > 12)
        return Outcome::refused(u"启用套帐期间不正确：年度 1900–9999，期 1–12"_qs);
    if (s.closingDayOffset < 0 || s.closingDayOffset > 31)
        return Outcome::refused(u"结帐日应在 0–31 天之间"_qs);
    if (s.monthsPerPeriod < 1 || s.monthsPerPeriod > 12)
        return Outcome::refused(u"会计期间隔应在 1–12 个月之间"_qs);
    Database& db = rows_.database();
    try {
        db.transaction([&] {
            ClosingPeriod::lockRow(db);
            SaveAccountBookSettings(rows_, s);
            rows_.SetSysValue(u"帐本名称"_qs, kBookSetUp);
            rows_.SetSysText(u"帐本名称"_qs, bookName.left(kNameLength));
        });
        return Outcome::done();
    } catch (const DbError& e) {
        try {
            // A failed reload is swallowed so that the refusal carrying the original store error
            // still comes back.
            rows_.reload();
        } catch (const DbError&) {
        }
        return Outcome::refused(u"套帐没有启用，数据保持原样：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
}

}  // namespace jinlv
