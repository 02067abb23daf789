/*
 * Empties the account book down to a chosen level in one transaction. The closing-period row is
 * locked first, then each table named in SysFzTable for the level is deleted from in XH order.
 * Finally "帐本名称" is set to kBookEmptied, and the row is inserted when the update touched none.
 * Progress is reported between tables, and emptiedTables() is only filled once the transaction has
 * committed.
 */
#include "posting/AccountBookEmptying.h"

#include <QRegularExpression>
#include <algorithm>

#include "posting/AccountBookSetup.h"
#include "posting/ClosingPeriod.h"
#include "store/Database.h"

namespace jinlv {

QString AccountBookEmptying::question(Level level) {
    switch (level) {
        case Level::KeepMasterData:
            return u"将清理库存，单据，继续吗? "_qs;
        case Level::KeepOpeningStock:
            return u"将清理单据和历史库存，还继续吗? "_qs;
        case Level::EmptyEverything:
            return u"将清理所有数据，还继续吗? "_qs;
    }
    // A value outside the three levels gets an empty question.
    return {};
}

QStringList AccountBookEmptying::tablesFor(Level level) const {
    // Names come from the delivered table list; they are still checked to be plain names of existing tables
    // before they go into a statement. Work tables may be absent and are skipped.
    static const QRegularExpression plainName(u"^[A-Za-z_][A-Za-z0-9_]*$"_qs);
    QStringList tables;
    auto add = [&](int tableClass) {
        for (const Row& r :
             db_.query(u"SELECT TableName FROM SysFzTable WHERE LB = ? ORDER BY XH"_qs, {tableClass})) {
            const QString name = r.trimmed(u"TableName"_qs);
            if (plainName.match(name).hasMatch() && db_.tableExists(name)) tables << name;
        }
    };
    add(5);
    // Class-0 tables are added after all class-5 tables, so at level 3 business data is deleted
    // before master data.
    if (level == Level::EmptyEverything) add(0);
    return tables;
}

Outcome AccountBookEmptying::run(Level level) {
    emptied_.clear();
    try {
        QStringList emptied;
        db_.transaction([&] {
            // Cleared at the start of the body so the list holds only the tables that this run of
            // the body deleted from.
            emptied.clear();
            ClosingPeriod::lockRow(db_);
            const QStringList tables = tablesFor(level);
            // Progress starts at 10 and rises by 10 per table, capped at 90. Three tables report
            // 10, 20, 30, 40 and then 100 after commit; with twelve tables it stays at 90 from the
            // eighth on.
            int percent = 10;
            if (progress_) progress_(percent);
            for (const QString& table : tables) {
                // Kc_Kczz is matched regardless of case; at level 2 its rows with QJ = 0 are kept
                // and every other row goes.
                const bool keepOpenStock = level == Level::KeepOpeningStock &&
                                           table.compare(u"Kc_Kczz"_qs, Qt::CaseInsensitive) == 0;
                db_.exec(u"DELETE FROM "_qs + table + (keepOpenStock ? u" WHERE QJ <> 0"_qs : QString()));
                emptied << table;
                percent = std::min(90, percent + 10);
                if (progress_) progress_(percent);
            }
            if (db_.exec(u"UPDATE SYSFZXX SET SYSVAL = ? WHERE SYSID = ?"_qs,
                         {kBookEmptied, u"帐本名称"_qs}) == 0)
                db_.exec(u"INSERT INTO SYSFZXX (SYSID, SYSVAL, SYSTEXT) VALUES (?, ?, ?)"_qs,
                         {u"帐本名称"_qs, kBookEmptied, u" "_qs});
        });
        // Copied out only after the commit, so after a failure emptiedTables() stays empty,
        // matching the data left unchanged.
        emptied_ = emptied;
        if (progress_) progress_(100);
        return Outcome::done();
    } catch (const DbError& e) {
        return Outcome::refused(u"系统没有重建，数据保持原样：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
}

}  // namespace jinlv
