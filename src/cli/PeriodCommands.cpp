/*
 * Command-line handlers for period processing and backups; each parses its own words before
 * opening the existing database, then runs one posting operation. Shared helpers read options,
 * write the safety backup into the data folder before a run that changes many rows, and turn the
 * Outcome into exit status 0 or 1 with its text; usage errors give 2. The backup comes after the
 * word and timing checks and before the operation, so a refused call writes none.
 */
#include "cli/PeriodCommands.h"

#include <QTextStream>

#include "posting/AccountBookEmptying.h"
#include "posting/AccountBookSetup.h"
#include "posting/BackupRestore.h"
#include "posting/LedgerRebuild.h"
#include "posting/LedgerTidy.h"
#include "posting/MonthEndClosing.h"
#include "posting/ReverseClosing.h"
#include "store/BackupWriter.h"
#include "store/Clock.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/PeriodTiming.h"
#include "store/SystemParameters.h"

namespace jinlv::cli {

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int usage(const QString& text) {
    err() << u"用法：%1"_qs.arg(text) << Qt::endl;
    return 2;
}

// Success prints the done text on stdout unless it is empty; failure prints the outcome's text on
// stderr.
int finish(const Outcome& outcome, const QString& doneText) {
    if (!outcome) {
        err() << outcome.text() << Qt::endl;
        return 1;
    }
    if (!doneText.isEmpty()) out() << doneText << Qt::endl;
    return 0;
}

// --name N style options; unknown words refuse the command.
bool readOptions(const QStringList& args, const QStringList& known, QHash<QString, QString>& values,
                 QStringList& flags) {
    // Takes `--key value` and `--key=value`; `--month=3` gives key --month with value 3.
    // --no-backup is a flag for every caller, even written with `=`. An unknown word, including a
    // stray value, or a known key last with no value returns false; a repeated key keeps its last
    // value.
    for (int i = 0; i < args.size(); ++i) {
        QString key = args[i];
        QString value;
        const int eq = key.indexOf(u'=');
        if (eq > 0) value = key.mid(eq + 1), key = key.left(eq);
        if (key == u"--no-backup"_qs) {
            flags << key;
            continue;
        }
        if (!known.contains(key)) return false;
        if (eq < 0) {
            if (i + 1 >= args.size()) return false;
            value = args[++i];
        }
        values.insert(key, value);
    }
    return true;
}

// The backup written before an operation that changes many rows; false stops the operation.
bool backUpFirst(Database& db, const StartOptions& options, const QStringList& flags, const QString& reason) {
    // The backup goes into the data folder under the given reason; on failure the caller returns 1
    // before the operation has touched anything.
    if (flags.contains(u"--no-backup"_qs)) return true;
    BackupWriter writer(db);
    const Outcome o = writer.writeToFolder(options.dataDir, reason);
    if (!o) {
        err() << o.text() << u"\n（不备份也要继续时加 --no-backup）"_qs << Qt::endl;
        return false;
    }
    out() << BackupDoneText(writer.file()) << Qt::endl;
    return true;
}

// Progress on stderr, so that a long run shows it is alive.
ClosingProgress progressOnStderr() {
    return [](int percent) { err() << u"%1%"_qs.arg(percent) << Qt::endl; };
}

// Accepts nothing but --no-backup; any other word is a usage error.
bool onlyBackupFlag(const QStringList& args, QStringList& flags) {
    QHash<QString, QString> none;
    return readOptions(args, {}, none, flags);
}

}  // namespace

int SetupBook(const QStringList& args, const StartOptions& options) {
    const QString text = u"setup-book --name 帐本名称 --year 年 --month 月 [--offset 天] [--length 月数]"_qs;
    QHash<QString, QString> v;
    QStringList flags;
    if (!readOptions(args, {u"--name"_qs, u"--year"_qs, u"--month"_qs, u"--offset"_qs, u"--length"_qs}, v,
                     flags) ||
        !v.contains(u"--name"_qs) || !v.contains(u"--year"_qs) || !v.contains(u"--month"_qs))
        return usage(text);
    AccountBookSettings s;
    // ok3 and ok4 start true, so an absent --offset or --length keeps the AccountBookSettings
    // default; every given number must parse as an integer before the database opens.
    bool ok1 = false, ok2 = false, ok3 = true, ok4 = true;
    s.startYear = v.value(u"--year"_qs).toInt(&ok1);
    s.startMonth = v.value(u"--month"_qs).toInt(&ok2);
    if (v.contains(u"--offset"_qs)) s.closingDayOffset = v.value(u"--offset"_qs).toInt(&ok3);
    if (v.contains(u"--length"_qs)) s.monthsPerPeriod = v.value(u"--length"_qs).toInt(&ok4);
    if (!ok1 || !ok2 || !ok3 || !ok4) return usage(text);
    auto db = OpenExistingDatabase(options);
    SystemParameters rows(*db);
    rows.reload();
    return finish(AccountBookSetup(rows).run(v.value(u"--name"_qs), s),
                  u"已启用套帐，当前会计期：%1年%2月"_qs.arg(s.startYear).arg(s.startMonth));
}

int CloseMonth(const QStringList& args, const StartOptions& options) {
    QStringList flags;
    QStringList rest = args;
    // --early is removed first, so only --no-backup may remain; several --early words count as
    // one.
    const bool early = rest.removeAll(u"--early"_qs) > 0;
    if (!onlyBackupFlag(rest, flags)) return usage(u"close-month [--early] [--no-backup]"_qs);
    auto db = OpenExistingDatabase(options);
    // Before the period's last day only when asked for: the period's documents and till stop with it.
    if (const PeriodTiming timing = ReadPeriodTiming(*db, Clock().today()); timing.early() && !early) {
        err() << timing.earlyClosingWarning() << u"\n（确要提前结转时加 --early）"_qs << Qt::endl;
        return 1;
    }
    if (!backUpFirst(*db, options, flags, u"月结前"_qs)) return 1;
    MonthEndClosing closing(*db);
    closing.setProgress(progressOnStderr());
    const Outcome o = closing.run();
    return finish(o, u"已结转 %1，当前会计期：%2"_qs.arg(closing.closedPeriod()).arg(closing.openedPeriod()));
}

int ReverseClose(const QStringList& args, const StartOptions& options) {
    QStringList flags;
    if (!onlyBackupFlag(args, flags)) return usage(u"reverse-close [--no-backup]"_qs);
    auto db = OpenExistingDatabase(options);
    if (!backUpFirst(*db, options, flags, u"反结帐前"_qs)) return 1;
    ReverseClosing reverse(*db);
    const Outcome o = reverse.run();
    // A successful run that stopped at the first period reopened nothing, so the message says
    // there is no period to reverse instead of naming one.
    if (o && reverse.stoppedAtFirstPeriod()) return finish(o, u"当前会计期是启用会计期，没有可反结的期间"_qs);
    return finish(o, u"已反结帐，当前会计期：%1"_qs.arg(reverse.reopenedPeriod()));
}

int RebuildLedgers(const QStringList& args, const StartOptions& options) {
    QStringList flags;
    if (!onlyBackupFlag(args, flags)) return usage(u"rebuild-ledgers [--no-backup]"_qs);
    auto db = OpenExistingDatabase(options);
    if (!backUpFirst(*db, options, flags, u"数据修正前"_qs)) return 1;
    LedgerRebuild rebuild(*db);
    rebuild.setProgress(progressOnStderr());
    return finish(rebuild.run(), u"数据修正完成"_qs);
}

int TidyLedgers(const QStringList& args, const StartOptions& options) {
    // Takes no words at all, not even --no-backup, and writes no backup before removing rows.
    if (!args.isEmpty()) return usage(u"tidy-ledgers"_qs);
    auto db = OpenExistingDatabase(options);
    LedgerTidy tidy(*db);
    const Outcome o = tidy.run();
    return finish(o, u"帐本已清理，删除 %1 行"_qs.arg(tidy.removedRows()));
}

int EmptyBook(const QStringList& args, const StartOptions& options) {
    const QString text = u"empty-book --level 1|2|3 [--no-backup]"_qs;
    QHash<QString, QString> v;
    QStringList flags;
    if (!readOptions(args, {u"--level"_qs}, v, flags)) return usage(text);
    const QString level = v.value(u"--level"_qs);
    // Only the exact texts 1, 2 and 3 pass, and the number is cast straight to
    // AccountBookEmptying::Level, so each maps to that enum's value of the same number.
    if (level != u"1"_qs && level != u"2"_qs && level != u"3"_qs) return usage(text);
    auto db = OpenExistingDatabase(options);
    if (!backUpFirst(*db, options, flags, u"重建系统前"_qs)) return 1;
    AccountBookEmptying emptying(*db);
    const Outcome o = emptying.run(static_cast<AccountBookEmptying::Level>(level.toInt()));
    return finish(o, u"已清理：%1"_qs.arg(emptying.emptiedTables().join(u", "_qs)));
}

int Backup(const QStringList& args, const StartOptions& options) {
    if (args.size() != 1) return usage(u"backup 文件"_qs);
    auto db = OpenExistingDatabase(options);
    BackupWriter writer(*db);
    // Writes to the named file rather than into the data folder; the done text is only built when
    // the write succeeded, and finish prints the failure otherwise.
    const Outcome o = writer.writeTo(args.first());
    return finish(o, o ? BackupDoneText(writer.file()) : QString());
}

int Restore(const QStringList& args, const StartOptions& options) {
    if (args.size() != 1) return usage(u"restore 文件"_qs);
    // No connection is opened here: the backup file and the database URL go to
    // BackupRestore::restore, and no backup of the current books is written first.
    return finish(BackupRestore::restore(args.first(), options.databaseUrl),
                  u"已恢复：%1"_qs.arg(args.first()));
}

}  // namespace jinlv::cli
