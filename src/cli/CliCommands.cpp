/*
 * Dispatches one command line to its handler through a table keyed by command name. Run finds the
 * command and answers --help. For every command that acts for an operator, it takes out the
 * operator options, checks the leading word count and admits the operator. It then calls the
 * handler with the remaining words and the operator's name. Usage errors exit with 2; refusals and
 * database errors exit with 1.
 */
#include "cli/CliCommands.h"

#include <QTextStream>
#include <functional>
#include <map>

#include "cli/ActingOperator.h"
#include "cli/ApproveCommand.h"
#include "cli/CommandRights.h"
#include "cli/PeriodCommands.h"
#include "cli/PrintCommand.h"
#include "cli/ReportCommand.h"
#include "output/TemplatePath.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"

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

// Refuses any word after init, so operator options given to it are a usage error; init is not in
// the rights table, so Run does no operator checks for it.
int init(const QStringList& args, const StartOptions& options) {
    if (!args.isEmpty()) {
        err() << u"多余的参数：%1\n用法：init"_qs.arg(args.join(u' ')) << Qt::endl;
        return 2;
    }
    auto db = InitDatabase(options);
    InstallDefaultTemplates(options.dataDir);
    out() << u"已建立数据库：%1"_qs.arg(db->location()) << Qt::endl;
    out() << u"打印模板：%1"_qs.arg(options.reportDir()) << Qt::endl;
    return 0;
}

using Run = std::function<int(const QStringList&, const StartOptions&)>;
// Runs with the name of the operator it acts for.
using RunAs = std::function<int(const QStringList&, const StartOptions&, const QString&)>;

// One table entry: the usage line shown in the summary and for --help, and the handler kept in its
// three-argument form; the Run constructor wraps a two-argument handler that ignores the operator
// name.
struct Command {
    QString usage;
    RunAs run;
    int leadingWords = 0;  // the words the usage names before its options ("类别 编号", "文件")

    Command(QString text, RunAs f, int words = 0)
        : usage(std::move(text)), run(std::move(f)), leadingWords(words) {}
    Command(QString text, Run f, int words = 0)
        : usage(std::move(text)),
          run([f = std::move(f)](const QStringList& a, const StartOptions& o, const QString&) {
              return f(a, o);
          }),
          leadingWords(words) {}
};

// A call that lacks the words its usage names before any option is a usage error, told before anything is
// opened or asked.
bool hasLeadingWords(const Command& c, const QStringList& words) {
    // Only the count is checked, after the operator options were taken out: `approve XS --user A`
    // leaves one word against two and is refused, while the handler itself judges what the words
    // are.
    return words.size() >= c.leadingWords;
}

const std::map<QString, Command>& commands() {
    // A std::map, so the summary lists commands sorted by name rather than in the order written
    // here.
    static const std::map<QString, Command> table = {
        {u"init"_qs, {u"init    建立交付的数据库（已有数据库时拒绝）"_qs, Run(init)}},
        {u"approve"_qs, {u"approve 类别 编号    审核单据并过帐"_qs, RunAs(ApproveDocument), 2}},
        {u"unapprove"_qs,
         {u"unapprove 类别 编号    退单（取消审核并冲回过帐）"_qs, RunAs(UnapproveDocument), 2}},
        {u"print"_qs,
         {u"print 类别 编号 --pdf 文件    按默认报表模板把单据或档案输出为 PDF"_qs, Run(PrintToPdf), 2}},
        {u"report"_qs,
         {u"report 报表名 [--layout …] [--from 日期] [--to 日期] … [--format csv|xlsx|pdf] [--out 文件]    输出报表"_qs,
          Run(RunReportCommand), 1}},
        {u"setup-book"_qs,
         {u"setup-book --name 名称 --year 年 --month 月 [--offset 天] [--length 月数]    启用套帐"_qs,
          Run(SetupBook)}},
        {u"close-month"_qs,
         {u"close-month [--early] [--no-backup]    月结（先备份；本期最后一天之前要加 --early）"_qs,
          Run(CloseMonth)}},
        {u"reverse-close"_qs, {u"reverse-close [--no-backup]    反结帐（先备份）"_qs, Run(ReverseClose)}},
        {u"rebuild-ledgers"_qs,
         {u"rebuild-ledgers [--no-backup]    数据修正（先备份）"_qs, Run(RebuildLedgers)}},
        {u"tidy-ledgers"_qs, {u"tidy-ledgers    清理零库存"_qs, Run(TidyLedgers)}},
        {u"empty-book"_qs,
         {u"empty-book --level 1|2|3 [--no-backup]    重建系统（先备份）"_qs, Run(EmptyBook)}},
        {u"backup"_qs, {u"backup 文件    备份数据库"_qs, Run(Backup), 1}},
        {u"restore"_qs, {u"restore 文件    从备份恢复数据库（所有电脑先退出程序）"_qs, Run(Restore), 1}},
    };
    return table;
}

}  // namespace

QString CommandSummary() {
    QStringList lines;
    for (const auto& [name, c] : commands()) lines << c.usage;
    lines << u"除 init 外，命令以操作员的身份执行：--user 操作员（默认 System）；"_qs
          << u"密码从 --password-file 文件 的第一行读取，或在终端上询问（没有密码的操作员不问）；"_qs
          << u"操作员的权限与桌面程序相同"_qs;
    return lines.join(u"\n"_qs);
}

int Run(const QStringList& args, const StartOptions& options) {
    const auto it = commands().find(args.first());
    if (it == commands().end()) {
        err() << u"未知命令：%1\n命令：\n%2"_qs.arg(args.first(), CommandSummary()) << Qt::endl;
        return 2;
    }
    // `命令 --help` shows the command's own usage.
    if (args.contains(u"--help"_qs) || args.contains(u"-h"_qs)) {
        out() << u"用法：jinlv-cli [选项] "_qs << it->second.usage << Qt::endl;
        return 0;
    }
    try {
        QStringList words = args.mid(1);
        OperatorOptions acting;
        // Commands outside the rights table skip this block; acting.user then stays empty and is
        // passed as such to the handler.
        if (ActsForOperator(it->first)) {
            QString error;
            if (!TakeOperatorOptions(words, acting, &error)) {
                err() << error << Qt::endl;
                return 2;
            }
            if (!hasLeadingWords(it->second, words)) {
                err() << u"用法：jinlv-cli [选项] "_qs << it->second.usage << Qt::endl;
                return 2;
            }
            const Outcome admitted = AdmitOperator(options, acting, it->first, words);
            if (!admitted) {
                err() << admitted.text() << Qt::endl;
                return 1;
            }
        }
        return it->second.run(words, options, acting.user);
    } catch (const DbError& e) {
        err() << e.fullText() << Qt::endl;
        return 1;
    }
}

}  // namespace jinlv::cli
