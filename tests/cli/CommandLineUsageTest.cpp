// Both programs' command lines as a shop's operator meets them, run with no display at all: help and version
// answer in Chinese on standard output with exit code 0; usage errors answer in Chinese on standard error
// with exit code 2.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The output stream on which a case expects its answer; the other stream must stay empty.
enum class Stream { Out, Err };

// One command line with the exit code, stream and text its answer must show; "$DATA" and "$NODB"
// among the arguments become a temporary folder before the run.
struct UsageCase {
    const char* name;
    const char* program;  // "jinlv-cli" or "jinlv"
    QStringList arguments;
    int exitCode;
    Stream stream;
    QString says;  // a text the answer contains
};

// Lets gtest print a case by its name rather than its raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// What one run produced; exitCode stays -1 when the program did not finish in time or did not exit
// normally.
struct Answer {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs either program from the folder above the test binary with every display variable removed,
// so it must answer without any window system.
Answer RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // A desktop session has a runtime folder; without one Qt's GUI side warns on standard error.
    static QTemporaryDir runtime;
    env.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + u"/../"_qs + program, arguments);
    // After a minute without finishing, the answer is left empty with exit code -1, and every case
    // then fails.
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class CommandLineUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLineUsage, AnswersInChineseWithItsExitCode) {
    const UsageCase& c = GetParam();
    // A case naming the data folder gets a delivered database there: commands admit their operator before
    // they read their own words. A command that wrongly ran would touch this folder only.
    QTemporaryDir data;
    // The arguments are copied because the parameter is const and the placeholders are replaced in
    // place.
    QStringList arguments = c.arguments;
    // Only a case that names "$DATA" gets a database from `init`, and ASSERT stops that case if
    // the setup fails.
    if (arguments.contains(u"$DATA"_qs))
        ASSERT_EQ(RunProgram(u"jinlv-cli"_qs, {u"--data"_qs, data.path(), u"init"_qs}).exitCode, 0);
    // "$NODB" names the same folder without a database: a usage error is told before anything is opened.
    for (QString& a : arguments) a.replace(u"$DATA"_qs, data.path()).replace(u"$NODB"_qs, data.path());

    const Answer answer = RunProgram(QString::fromLatin1(c.program), arguments);
    // Choosing the stream here means help printed on standard error fails CliHelp twice: the text
    // is missing from `said`, and `other` is not empty.
    const QString& said = c.stream == Stream::Out ? answer.out : answer.err;
    const QString& other = c.stream == Stream::Out ? answer.err : answer.out;
    // Both streams go into the failure message, so a wrong exit code shows everything the program
    // said.
    EXPECT_EQ(answer.exitCode, c.exitCode) << qPrintable(answer.out + answer.err);
    EXPECT_TRUE(said.contains(c.says)) << qPrintable(said);
    EXPECT_TRUE(other.isEmpty()) << qPrintable(other);
    // At least one Han character shows the answer is in Chinese; the pattern is static, so it is
    // compiled once for all cases.
    static const QRegularExpression chinese(u"\\p{Han}"_qs);
    EXPECT_TRUE(said.contains(chinese)) << qPrintable(said);
    // English headings of the kind Qt's command-line parser prints by default must not appear
    // anywhere in the answer.
    for (const QString& english :
         {u"Usage:"_qs, u"Displays"_qs, u"Options:"_qs, u"Unknown"_qs, u"Missing"_qs, u"Arguments:"_qs})
        EXPECT_FALSE(said.contains(english)) << qPrintable(said);
}

// The version text comes from the build's JINLV_VERSION macro, so the version cases follow
// whatever the build sets.
const QString kVersion = QStringLiteral(JINLV_VERSION);

// The last argument names each instance after its case, so a failure reads as .../CliHelp; the
// names must stay unique and made of letters, digits and underscores, as gtest requires.
// AppTakesTheWindowSystemsOptions checks that the GUI program accepts a window-system option such
// as -platform before its own -v.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, CommandLineUsage,
    ::testing::Values(
        UsageCase{"CliHelp", "jinlv-cli", {u"--help"_qs}, 0, Stream::Out, u"用法：jinlv-cli [选项] 命令"_qs},
        UsageCase{"CliShortHelp", "jinlv-cli", {u"-h"_qs}, 0, Stream::Out, u"显示版本"_qs},
        UsageCase{"CliHelpListsCommands", "jinlv-cli", {u"--help"_qs}, 0, Stream::Out, u"close-month"_qs},
        UsageCase{
            "CliVersion", "jinlv-cli", {u"--version"_qs}, 0, Stream::Out, u"锦履 命令行工具 "_qs + kVersion},
        UsageCase{"CliUnknownOption",
                  "jinlv-cli",
                  {u"--bogus"_qs, u"init"_qs},
                  2,
                  Stream::Err,
                  u"未知选项：--bogus"_qs},
        UsageCase{"CliOptionWithoutValue", "jinlv-cli", {u"--data"_qs}, 2, Stream::Err, u"选项用法不对"_qs},
        UsageCase{"CliNoCommand", "jinlv-cli", {}, 2, Stream::Err, u"缺少命令"_qs},
        UsageCase{"CliUnknownCommand",
                  "jinlv-cli",
                  {u"--data"_qs, u"$DATA"_qs, u"frobnicate"_qs},
                  2,
                  Stream::Err,
                  u"未知命令：frobnicate"_qs},
        UsageCase{"CliExtraArgument",
                  "jinlv-cli",
                  {u"--data"_qs, u"$DATA"_qs, u"init"_qs, u"extra"_qs},
                  2,
                  Stream::Err,
                  u"多余的参数：extra"_qs},
        UsageCase{"ReportWithoutName",
                  "jinlv-cli",
                  {u"--data"_qs, u"$DATA"_qs, u"report"_qs},
                  2,
                  Stream::Err,
                  u"用法：jinlv-cli [选项] report 报表名"_qs},
        UsageCase{"ReportWithoutNameAndNoDatabase",
                  "jinlv-cli",
                  {u"--data"_qs, u"$NODB"_qs, u"report"_qs},
                  2,
                  Stream::Err,
                  u"用法：jinlv-cli [选项] report 报表名"_qs},
        UsageCase{"ApproveWithoutNumberAndNoDatabase",
                  "jinlv-cli",
                  {u"--data"_qs, u"$NODB"_qs, u"approve"_qs, u"XS"_qs, u"--user"_qs, u"System"_qs},
                  2,
                  Stream::Err,
                  u"用法：jinlv-cli [选项] approve 类别 编号"_qs},
        UsageCase{"ReportUnknownOption",
                  "jinlv-cli",
                  {u"--data"_qs, u"$DATA"_qs, u"report"_qs, u"--bogus"_qs, u"x"_qs},
                  2,
                  Stream::Err,
                  u"未知选项：--bogus"_qs},
        UsageCase{"CommandHelp",
                  "jinlv-cli",
                  {u"--data"_qs, u"$DATA"_qs, u"report"_qs, u"--help"_qs},
                  0,
                  Stream::Out,
                  u"用法：jinlv-cli [选项] report 报表名"_qs},
        UsageCase{
            "AppVersion", "jinlv", {u"--version"_qs}, 0, Stream::Out, u"锦履 服装鞋业进销存 "_qs + kVersion},
        UsageCase{"AppHelp", "jinlv", {u"--help"_qs}, 0, Stream::Out, u"--database 地址"_qs},
        UsageCase{"AppTakesTheWindowSystemsOptions",
                  "jinlv",
                  {u"-platform"_qs, u"offscreen"_qs, u"-v"_qs},
                  0,
                  Stream::Out,
                  kVersion},
        UsageCase{"AppUnknownOption", "jinlv", {u"--bogus"_qs}, 2, Stream::Err, u"未知选项：--bogus"_qs},
        UsageCase{"AppExtraArgument", "jinlv", {u"extra"_qs}, 2, Stream::Err, u"多余的参数：extra"_qs}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

}  // namespace
