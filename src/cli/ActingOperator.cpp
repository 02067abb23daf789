#include "cli/ActingOperator.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "cli/CommandRights.h"
#include "cli/PasswordInput.h"
#include "security/GroupRights.h"
#include "security/OperatorLogin.h"
#include "security/Rights.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"

namespace jinlv::cli {

namespace {

// The value of `--name VALUE` or `--name=VALUE` at words[i]; removes what it took. Nothing when the word is
// another; an empty optional with `missing` set when the value is absent.
std::optional<QString> takeOption(QStringList& words, int i, const QString& name, bool* missing) {
    const QString& word = words[i];
    if (word.startsWith(name + u'=')) {
        const QString value = word.mid(name.size() + 1);
        words.removeAt(i);
        return value;
    }
    if (word != name) return std::nullopt;
    if (i + 1 >= words.size()) {
        *missing = true;
        return std::nullopt;
    }
    const QString value = words[i + 1];
    words.remove(i, 2);
    return value;
}

// The password typed on the terminal; nothing, with the reason, when there is no terminal to ask on.
std::optional<QString> askedPassword(const QString& user, QString* error) {
    if (!StandardInputIsTerminal()) {
        *error =
            u"操作员 %1 需要密码：在终端上输入，或用 --password-file 文件 给出（密码不能写在命令行上）"_qs
                .arg(user);
        return std::nullopt;
    }
    auto typed = AskPasswordOnTerminal(u"操作员 %1 的密码："_qs.arg(user));
    if (!typed) *error = u"没有输入密码"_qs;
    return typed;
}

// The database whose operators and rights decide. A restore onto a file database that is gone (the case a
// restore is most needed for) is decided by the backup's own operators, the ones the restored books will
// have: read from a copy in `scratch`, so that opening never changes the backup.
std::unique_ptr<Database> operatorsDatabase(const StartOptions& start, const QString& command,
                                            const QStringList& words, QTemporaryDir& scratch) {
    const QString path = SqlitePathOf(start.databaseUrl);
    if (command != u"restore"_qs || path.isEmpty() || QFileInfo::exists(path) || words.isEmpty())
        return OpenExistingDatabase(start);
    const QString copy = scratch.filePath(u"operators.db"_qs);
    if (!scratch.isValid() || !QFile::copy(words.first(), copy))
        throw DbError(DbError::Kind::FileMissing, u"不能读取备份文件：%1"_qs.arg(words.first()));
    return Database::open(u"sqlite:"_qs + copy, Database::OpenMode::Existing);
}

}  // namespace

bool TakeOperatorOptions(QStringList& words, OperatorOptions& options, QString* error) {
    options.user = SystemOperatorName();
    for (int i = 0; i < words.size();) {
        const QString& word = words[i];
        if (word == u"--password"_qs || word.startsWith(u"--password="_qs)) {
            *error =
                u"密码不能写在命令行上（其他人能从进程列表看到）：请用 --password-file 文件，或在终端上输入"_qs;
            return false;
        }
        bool missing = false;
        if (auto user = takeOption(words, i, u"--user"_qs, &missing)) {
            options.user = *user;
            continue;
        }
        if (auto file = takeOption(words, i, u"--password-file"_qs, &missing)) {
            options.passwordFile = *file;
            continue;
        }
        if (missing) {
            *error = u"选项缺少值：%1"_qs.arg(word);
            return false;
        }
        ++i;
    }
    return true;
}

Outcome AdmitOperator(const StartOptions& start, const OperatorOptions& options, const QString& command,
                      const QStringList& words) {
    QTemporaryDir scratch;
    auto db = operatorsDatabase(start, command, words, scratch);
    const QVector<OperatorRow> operators = LoadOperators(*db);
    const auto known = std::find_if(operators.begin(), operators.end(),
                                    [&](const OperatorRow& op) { return op.USENAME == options.user; });
    // A password file is read as typed text; without one, only an operator who has a password is asked (an
    // unknown operator is refused as the login refuses it, without being asked).
    QString password;
    QString error;
    if (!options.passwordFile.isEmpty()) {
        const auto read = ReadPasswordFile(options.passwordFile, &error);
        if (!read) return Outcome::refused(error);
        password = *read;
    } else if (known != operators.end() && HasPassword(*known)) {
        const auto typed = askedPassword(options.user, &error);
        if (!typed) return Outcome::refused(error);
        password = *typed;
    }
    const LoginResult login = CheckLogin(operators, options.user, password);
    if (login != LoginResult::Accepted) return Outcome::refused(LoginRefusalText(login));

    const auto needed = RightOfCommand(command, words);
    if (needed && !Rights(*db, options.user, needed->function).allows(needed->right))
        return Outcome::refused(MissingRightText(*needed));
    return Outcome::done();
}

}  // namespace jinlv::cli
