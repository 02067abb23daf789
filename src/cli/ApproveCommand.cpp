/*
 * Runs approve and unapprove for one document: checks the two words, turns the kind code into a
 * document kind, opens the existing database and hands kind, number and operator to
 * ApprovalService. Both entry points share run, which differs only in the command name in the
 * usage text and the approve flag.
 */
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
    err() << u"用法：%1 类别 编号 [--user 操作员] [--password-file 文件]   （类别：XS XT JH JT RK CK PD DB "
             u"DC DR ZP SK "
             u"FK）"_qs.arg(command)
          << Qt::endl;
    return 2;
}

int run(const QString& command, bool approve, const QStringList& args, const StartOptions& options,
        const QString& user) {
    // Exactly a kind and a number are needed; a wrong count, or a kind code DocumentKindFromCode
    // does not know, is a usage error with exit status 2.
    if (args.size() != 2) return usage(command);
    const auto kind = DocumentKindFromCode(args[0]);
    if (!kind) return usage(command);
    const QString number = args[1];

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

int ApproveDocument(const QStringList& args, const StartOptions& options, const QString& operatorName) {
    return run(u"approve"_qs, true, args, options, operatorName);
}

int UnapproveDocument(const QStringList& args, const StartOptions& options, const QString& operatorName) {
    return run(u"unapprove"_qs, false, args, options, operatorName);
}

}  // namespace jinlv::cli
