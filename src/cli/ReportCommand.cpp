/*
 * Parses the report command's arguments into a report request, runs the report against an existing
 * database and writes its table as CSV, XLSX or PDF. All arguments are read and checked against
 * the known option names and report names before the database is opened. The login parameters and
 * size groups are then loaded in one read. The request starts from the report's defaults, and each
 * given option overrides them. A rejected argument goes through usage, which prints the reason and
 * returns 2; a failed write prints its message and returns 1; success returns 0.
 */
#include "cli/ReportCommand.h"

#include <QRegularExpression>
#include <QTextStream>

#include "output/PagePainter.h"
#include "output/PageSettings.h"
#include "output/ReportExport.h"
#include "reports/RankingReport.h"
#include "reports/ReportCsv.h"
#include "reports/ReportReading.h"
#include "reports/ReportRunner.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/FileWriter.h"
#include "store/LoginContext.h"
#include "store/SizeGroupTables.h"
#include "store/SystemParameters.h"

namespace jinlv::cli {

namespace {

// One stderr stream is kept for the process, so every message goes through the same stream.
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// Prints the reason when one is given, then the usage text and the report names. The exit code 2
// marks a usage error, apart from the 1 of a failed write.
int usage(const QString& why = {}) {
    if (!why.isEmpty()) err() << why << Qt::endl;
    err() << u"用法：report 报表名 [--layout 尺码|颜色|尺码与颜色|单品] [--from 日期] [--to 日期] "
             u"[--period YYYYMM] [--category 类别] [--warehouse 货位] [--mode 排行方式] "
             u"[--format csv|xlsx|pdf] [--out 文件]\n报表名："_qs
          << ReportNames().join(u' ') << Qt::endl;
    return 2;
}

// yyyy-mm-dd or yyyy/mm/dd; anything else is no date.
QDate parseDate(const QString& text) {
    // "2004/2/29" gives 29 Feb 2004. "2004-13-01" fits the pattern, but QDate makes it invalid, so
    // it is refused as well.
    static const QRegularExpression form(u"^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})$"_qs);
    const auto m = form.match(text.trimmed());
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                        : QDate();
}

}  // namespace

int RunReportCommand(const QStringList& args, const StartOptions& options) {
    if (args.isEmpty()) return usage();
    QHash<QString, QString> values;
    QString name;
    // An option takes its value either after "=" ("--from=2004/01/01") or as the next argument,
    // which ++i consumes. The first non-option is the report name and any further one is refused.
    // A repeated option keeps its last value, since insert replaces.
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        if (a.startsWith(u"--"_qs)) {
            const int eq = a.indexOf(u'=');
            if (eq > 0)
                values.insert(a.mid(2, eq - 2), a.mid(eq + 1));
            else if (i + 1 < args.size())
                values.insert(a.mid(2), args[++i]);
            else
                return usage(u"选项缺少值：%1"_qs.arg(a));
        } else if (name.isEmpty()) {
            name = a;
        } else {
            return usage(u"多余的参数：%1"_qs.arg(a));
        }
    }
    // Unknown keys are refused here, so every later lookup only meets these nine names.
    static const QStringList known{u"layout"_qs,    u"from"_qs, u"to"_qs,     u"period"_qs, u"category"_qs,
                                   u"warehouse"_qs, u"mode"_qs, u"format"_qs, u"out"_qs};
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!known.contains(it.key())) return usage(u"未知选项：--%1"_qs.arg(it.key()));
    // Checked before the database is opened, so a mistyped name fails without touching the store.
    if (!FamilyOf(name)) return usage(u"未知报表：%1"_qs.arg(name));

    auto db = OpenExistingDatabase(options);
    LoginContext login;
    SizeGroupTables sizes;
    // The login must be loaded here, before DefaultReportRequest reads it to build the defaults.
    ReadReport(*db, [&] {
        SystemParameters parameters(*db);
        LoadSystemParameters(login, parameters);
        sizes.LoadSizeGroups(*db);
    });

    ReportRequest request = DefaultReportRequest(name, login);
    if (values.contains(u"layout"_qs) && !ParseSizeLayout(values[u"layout"_qs], &request.layout))
        return usage(u"未知的颜色尺码方式：%1"_qs.arg(values[u"layout"_qs]));
    // "200402" gives start 1 Feb 2004 and to = 1 Mar − 1 day = 29 Feb 2004; the size check refuses
    // any text that is not exactly six characters.
    if (values.contains(u"period"_qs)) {
        const QString p = values[u"period"_qs].trimmed();
        const QDate start = QDate::fromString(p + u"01"_qs, u"yyyyMMdd"_qs);
        if (p.size() != 6 || !start.isValid()) return usage(u"会计期应为 YYYYMM：%1"_qs.arg(p));
        request.period = p;
        request.from = start;
        request.to = start.addMonths(1).addDays(-1);
    }
    // Read after --period, so they override its bounds: "--period 200402 --to 2004/02/15" covers 1
    // Feb to 15 Feb.
    for (const QString& key : {u"from"_qs, u"to"_qs}) {
        if (!values.contains(key)) continue;
        const QDate d = parseDate(values[key]);
        if (!d.isValid()) return usage(u"日期应为 yyyy-mm-dd 或 yyyy/mm/dd：%1"_qs.arg(values[key]));
        (key == u"from"_qs ? request.from : request.to) = d;
    }
    if (values.contains(u"category"_qs)) request.category = values[u"category"_qs];
    if (values.contains(u"warehouse"_qs)) request.warehouse = values[u"warehouse"_qs];
    if (values.contains(u"mode"_qs)) {
        request.mode = values[u"mode"_qs];
        if (!RankingModes().contains(request.mode))
            return usage(u"未知的排行方式：%1（%2）"_qs.arg(request.mode, RankingModes().join(u' ')));
    }
    // The format defaults to csv, and its case does not matter.
    const QString format = values.value(u"format"_qs, u"csv"_qs).toLower();
    const QString out = values.value(u"out"_qs);
    if (format != u"csv"_qs && format != u"xlsx"_qs && format != u"pdf"_qs)
        return usage(u"未知格式：%1"_qs.arg(format));
    // Only CSV can go to standard output; xlsx and pdf must name a file.
    if (format != u"csv"_qs && out.isEmpty()) return usage(u"%1 格式需要 --out 文件"_qs.arg(format));

    const ReportContext context{*db, sizes, login.AmountDecimals, login.OpenPeriodText()};
    const ReportResult result = RunReport(context, request);
    if (format == u"csv"_qs) {
        // With no --out the CSV text goes to standard output, otherwise to the named file.
        const Outcome written = out.isEmpty() ? FileWriter::writeStandardOutput(ReportCsv(result.table))
                                              : WriteReportCsv(result.table, out);
        if (!written) {
            err() << written.text() << Qt::endl;
            return 1;
        }
    } else if (format == u"xlsx"_qs) {
        const ExportResult written = ExportXlsx(result.table, out);
        if (!written) {
            err() << written.error << Qt::endl;
            return 1;
        }
    } else {
        // The PDF page heading takes the report's title and its condition text as subtitle.
        PageSettings settings;
        settings.title = result.title;
        settings.subtitle = result.condition;
        if (const Outcome written =
                WriteReportPdf(out, result.table, settings, QString(), QDate::currentDate());
            !written) {
            err() << written.text() << Qt::endl;
            return 1;
        }
    }
    return 0;
}

}  // namespace jinlv::cli
