// On a terminal the password is asked for without echo, and what is typed is checked as the login checks it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include "CliProcess.h"
#include "TestDatabase.h"
#include "security/GroupRights.h"
#include "security/UserAdministration.h"

namespace jinlv {
namespace {

struct TerminalRun {
    int exitCode = -1;
    QString screen;  // everything the terminal showed
};

// Runs jinlv-cli on a terminal of its own and types `typed` and Enter once the password is asked for.
TerminalRun RunOnTerminal(const QStringList& arguments, const QByteArray& typed) {
    QList<QByteArray> words{QFile::encodeName(test::CliPath())};
    for (const QString& a : arguments) words << a.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    TerminalRun run;
    if (child < 0) return run;
    QByteArray screen;
    bool typedYet = false;
    const QByteArray prompt = u"的密码："_qs.toUtf8();
    for (;;) {
        pollfd p{terminal, POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) break;  // a guard against a hang, not a measure
        char buffer[1024];
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n <= 0) break;  // the program ended and closed the terminal
        screen.append(buffer, n);
        if (!typedYet && screen.contains(prompt)) {
            typedYet = true;
            const QByteArray line = typed + '\n';
            if (write(terminal, line.constData(), line.size()) != line.size()) break;
        }
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.screen = QString::fromUtf8(screen);
    return run;
}

class TerminalPasswordTest : public test::StoreTest {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CliPath())) GTEST_SKIP() << "jinlv-cli is not built";
        StoreTest::SetUp();
        ASSERT_EQ(AddOperator(db(), u"老李"_qs, u"li-123"_qs, u"li-123"_qs, AdministratorGroupName()),
                  UserAdminResult::Done);
    }
    TerminalRun tidy(const QString& user, const QByteArray& typed) {
        return RunOnTerminal({u"--data"_qs, fresh().dataDir(), u"--database"_qs, fresh().url(),
                              u"tidy-ledgers"_qs, u"--user"_qs, user},
                             typed);
    }
};

TEST_F(TerminalPasswordTest, AsksWithoutEchoAndChecksWhatWasTyped) {
    TerminalRun r = tidy(u"老李"_qs, "li-12");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.screen.contains(u"操作员 老李 的密码："_qs)) << r.screen.toStdString();
    EXPECT_TRUE(r.screen.contains(u"密码错误，再试一次！"_qs)) << r.screen.toStdString();
    EXPECT_FALSE(r.screen.contains(u"li-12"_qs)) << r.screen.toStdString();

    r = tidy(u"老李"_qs, "li-123");
    EXPECT_EQ(r.exitCode, 0) << r.screen.toStdString();
    EXPECT_TRUE(r.screen.contains(u"帐本已清理"_qs)) << r.screen.toStdString();
    EXPECT_FALSE(r.screen.contains(u"li-123"_qs)) << r.screen.toStdString();

    // The delivered System has no password and is not asked.
    r = tidy(u"System"_qs, "unexpected");
    EXPECT_EQ(r.exitCode, 0) << r.screen.toStdString();
    EXPECT_FALSE(r.screen.contains(u"的密码"_qs)) << r.screen.toStdString();
}

}  // namespace
}  // namespace jinlv
