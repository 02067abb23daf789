#include "cli/CliCommands.h"

#include <QTextStream>
#include <functional>
#include <map>

#include "cli/ApproveCommand.h"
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

int init(const QStringList&, const StartOptions& options) {
    auto db = InitDatabase(options);
    InstallDefaultTemplates(options.dataDir);
    out() << u"已建立数据库：%1"_qs.arg(db->location()) << Qt::endl;
    out() << u"打印模板：%1"_qs.arg(options.reportDir()) << Qt::endl;
    return 0;
}

struct Command {
    QString usage;
    std::function<int(const QStringList&, const StartOptions&)> run;
};

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table = {
        {u"init"_qs, {u"init    建立交付的数据库（已有数据库时拒绝）"_qs, init}},
        {u"approve"_qs, {u"approve 类别 编号 [--user 操作员]    审核单据并过帐"_qs, ApproveDocument}},
        {u"unapprove"_qs,
         {u"unapprove 类别 编号 [--user 操作员]    退单（取消审核并冲回过帐）"_qs, UnapproveDocument}},
        {u"print"_qs, {u"print 类别 编号 --pdf 文件    按默认报表模板把单据或档案输出为 PDF"_qs, PrintToPdf}},
        {u"report"_qs,
         {u"report 报表名 [--layout …] [--from 日期] [--to 日期] … [--format csv|xlsx|pdf] [--out 文件]    输出报表"_qs,
          RunReportCommand}},
        {u"setup-book"_qs,
         {u"setup-book --name 名称 --year 年 --month 月 [--offset 天] [--length 月数]    启用套帐"_qs,
          SetupBook}},
        {u"close-month"_qs, {u"close-month [--no-backup]    月结（先备份）"_qs, CloseMonth}},
        {u"reverse-close"_qs, {u"reverse-close [--no-backup]    反结帐（先备份）"_qs, ReverseClose}},
        {u"rebuild-ledgers"_qs, {u"rebuild-ledgers [--no-backup]    数据修正（先备份）"_qs, RebuildLedgers}},
        {u"tidy-ledgers"_qs, {u"tidy-ledgers    清理零库存"_qs, TidyLedgers}},
        {u"empty-book"_qs, {u"empty-book --level 1|2|3 [--no-backup]    重建系统（先备份）"_qs, EmptyBook}},
        {u"backup"_qs, {u"backup 文件    备份数据库"_qs, Backup}},
        {u"restore"_qs, {u"restore 文件    从备份恢复数据库（所有电脑先退出程序）"_qs, Restore}},
    };
    return table;
}

}  // namespace

QString CommandSummary() {
    QStringList lines;
    for (const auto& [name, c] : commands()) lines << c.usage;
    return lines.join(u"\n"_qs);
}

int Run(const QStringList& args, const StartOptions& options) {
    const auto it = commands().find(args.first());
    if (it == commands().end()) {
        err() << u"未知命令：%1\n%2"_qs.arg(args.first(), CommandSummary()) << Qt::endl;
        return 2;
    }
    try {
        return it->second.run(args.mid(1), options);
    } catch (const DbError& e) {
        err() << e.fullText() << Qt::endl;
        return 1;
    }
}

}  // namespace jinlv::cli
