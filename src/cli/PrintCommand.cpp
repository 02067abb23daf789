/*
 * Prints one document, record or VIP card to a PDF: the words pick a print selection and template,
 * the template is rendered to HTML with the book's amount decimals and size groups, and the HTML
 * is written to the named file.
 */
#include "cli/PrintCommand.h"

#include <QTextStream>

#include "output/PrintSelection.h"
#include "output/TemplatePath.h"
#include "output/TemplateRegistry.h"
#include "output/TemplateRenderer.h"
#include "store/AmountDecimals.h"
#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/DatabaseSetup.h"
#include "store/SizeGroupTables.h"
#include "store/SystemParameters.h"

namespace jinlv::cli {

namespace {
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int usage() {
    err()
        << u"用法：print 类别 编号 --pdf 文件   （类别：XS XT JH JT SK FK SP KH CS ZY，或 CARD 打印VIP卡）"_qs
        << Qt::endl;
    return 2;
}
}  // namespace

int PrintToPdf(const QStringList& args, const StartOptions& options) {
    QStringList positional;
    QString pdf;
    // A bare --pdf as the last word has no value, so it is kept as a positional word and the count
    // of two fails.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--pdf"_qs && i + 1 < args.size())
            pdf = args[++i];
        else if (args[i].startsWith(u"--pdf="_qs))
            pdf = args[i].mid(6);
        else
            positional << args[i];
    }
    if (positional.size() != 2 || pdf.isEmpty()) return usage();
    const QString kind = positional[0].toUpper();
    const QString key = positional[1];

    std::optional<PrintSelection> selection;
    QString templateName;
    auto db = OpenExistingDatabase(options);
    // A mistyped output name must never land on the shop's data.
    if (const QString conflict = DatabaseFileConflict(pdf); !conflict.isEmpty()) {
        err() << conflict << Qt::endl;
        return 1;
    }
    // CARD uses the fixed VIP card template and needs no registered report; any other kind needs a
    // selection from SelectionForKind and a default template registered in the database.
    if (kind == u"CARD"_qs) {
        selection = VipCardSelection(key);
        templateName = kVipCardTemplate;
    } else {
        selection = SelectionForKind(kind, key);
        if (!selection) return usage();
        templateName = DefaultTemplateName(*db, kind);
        if (templateName.isEmpty()) {
            err() << u"没有为类别 %1 登记报表"_qs.arg(kind) << Qt::endl;
            return 1;
        }
    }
    // Templates are installed only after every usage, file and registration check has passed.
    InstallDefaultTemplates(options.dataDir);

    SystemParameters parameters(*db);
    parameters.reload();
    SizeGroupTables sizes;
    sizes.LoadSizeGroups(*db);
    TemplateDataOptions dataOptions;
    dataOptions.amountDecimals = AmountDecimalsOf(parameters);

    const auto html =
        RenderTemplate(*db, sizes, TemplatePath(options.reportDir(), templateName), *selection, dataOptions);
    // A failed render returns 1 with nothing printed here.
    if (!html) return 1;
    if (const Outcome written = WriteTemplatePdf(*html, pdf); !written) {
        err() << written.text() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << u"已输出：%1"_qs.arg(pdf) << Qt::endl;
    return 0;
}

}  // namespace jinlv::cli
