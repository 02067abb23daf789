#include "cli/CommandRights.h"

#include <QHash>

#include "documents/DocumentKind.h"
#include "reports/ReportRunner.h"

namespace jinlv::cli {

namespace {

// The first word that is neither an option nor an option's value (KIND of approve and print, NAME of report).
QString firstWord(const QStringList& words) {
    for (int i = 0; i < words.size(); ++i) {
        if (!words[i].startsWith(u"--"_qs)) return words[i];
        if (!words[i].contains(u'=')) ++i;
    }
    return {};
}

QString documentFunction(const QStringList& words) {
    const auto kind = DocumentKindFromCode(firstWord(words));
    return kind ? KindInfo(*kind).rightsFunction : QString();
}

// The print kinds of records are printed from their screens, whose rights rows are these.
QString printFunction(const QStringList& words) {
    const QString kind = firstWord(words).toUpper();
    static const QHash<QString, QString> records{{u"SP"_qs, u"产成品"_qs},
                                                 {u"KH"_qs, u"客户"_qs},
                                                 {u"CS"_qs, u"供应商"_qs},
                                                 {u"ZY"_qs, u"职员"_qs},
                                                 {u"CARD"_qs, u"贵宾卡管理"_qs}};
    return records.contains(kind) ? records.value(kind) : documentFunction({kind});
}

QString reportFunction(const QStringList& words) {
    const auto family = FamilyOf(firstWord(words));
    return family ? FamilyFunctionName(*family) : QString();
}

struct CommandRightRow {
    const char16_t* command;
    const char16_t* function;                         // a fixed function, or
    QString (*functionOf)(const QStringList& words);  // the function the command's words name
    Right right;
};

// Each command and the right it needs. Period processing, emptying and restoring ask for the use ("查询")
// of the desktop function whose window does the same; a backup is written from the month-end closing
// window (as from every period window), a restore replaces the books as rebuilding the system does.
const CommandRightRow kCommandRights[] = {
    {u"approve", nullptr, documentFunction, Right::Approve},
    {u"unapprove", nullptr, documentFunction, Right::Approve},
    {u"print", nullptr, printFunction, Right::Print},
    {u"report", nullptr, reportFunction, Right::Query},
    {u"setup-book", u"启用系统", nullptr, Right::Query},
    {u"close-month", u"每月结转", nullptr, Right::Query},
    {u"reverse-close", u"反结帐", nullptr, Right::Query},
    {u"rebuild-ledgers", u"数据修正", nullptr, Right::Query},
    {u"tidy-ledgers", u"数据修正", nullptr, Right::Query},
    {u"empty-book", u"重建系统", nullptr, Right::Query},
    {u"backup", u"每月结转", nullptr, Right::Query},
    {u"restore", u"重建系统", nullptr, Right::Query},
};

const CommandRightRow* rowOf(const QString& command) {
    for (const CommandRightRow& row : kCommandRights)
        if (command == QString::fromUtf16(row.command)) return &row;
    return nullptr;
}

}  // namespace

bool ActsForOperator(const QString& command) {
    return rowOf(command) != nullptr;
}

std::optional<CommandRight> RightOfCommand(const QString& command, const QStringList& words) {
    const CommandRightRow* row = rowOf(command);
    if (!row) return std::nullopt;
    const QString function = row->function ? QString::fromUtf16(row->function) : row->functionOf(words);
    if (function.isEmpty()) return std::nullopt;
    return CommandRight{function, row->right};
}

QString MissingRightText(const CommandRight& right) {
    return u"当前操作员无此权限（%1：%2）"_qs.arg(right.function, RightCaption(right.right));
}

}  // namespace jinlv::cli
