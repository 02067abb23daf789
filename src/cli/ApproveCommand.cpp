#include "cli/ApproveCommand.h"

#include <QTextStream>

#include "posting/ApprovalService.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"

namespace jinlv::cli {

namespace {

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int usage(const QString& command) {
    err() << u"用法：%1 类别 编号 [--user 操作员]   （类别：XS XT JH JT RK CK PD DB DC DR ZP SK FK）"_qs.arg(
                 command)
          << Qt::endl;
    return 2;
}

int run(const QString& command, bool approve, const QStringList& args, const StartOptions& options) {
    QStringList positional;
    QString user = u"System"_qs;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--user"_qs && i + 1 < args.size())
            user = args[++i];
        else if (args[i].startsWith(u"--user="_qs))
            user = args[i].mid(7);
        else
            positional << args[i];
    }
    if (positional.size() != 2) return usage(command);
    const auto kind = DocumentKindFromCode(positional[0]);
    if (!kind) return usage(command);
    const QString number = positional[1];

    auto db = OpenExistingDatabase(options);
    ApprovalService service(*db);
    const Outcome outcome =
        approve ? service.approve(*kind, number, user) : service.unapprove(*kind, number, user);
    if (!outcome) {
        err() << outcome.text() << Qt::endl;
        return 1;
    }
    QTextStream(stdout)
        << (approve ? u"已审核：%1 %2"_qs : u"已退单：%1 %2"_qs).arg(KindInfo(*kind).code, number)
        << Qt::endl;
    return 0;
}

}  // namespace

int ApproveDocument(const QStringList& args, const StartOptions& options) {
    return run(u"approve"_qs, true, args, options);
}

int UnapproveDocument(const QStringList& args, const StartOptions& options) {
    return run(u"unapprove"_qs, false, args, options);
}

}  // namespace jinlv::cli
