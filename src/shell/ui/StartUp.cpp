#include "shell/ui/StartUp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <cstdio>

#include "shell/ui/ConnectionDialog.h"
#include "shell/ui/LoginDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReadmeDialog.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/UiResources.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/DbError.h"
#include "store/PostgresAddress.h"
#include "store/RecentDatabases.h"
#include "store/Session.h"

namespace jinlv {

namespace {
// The store's own words; the engine's text stays in the log.
QString reasonOf(const std::exception& e) {
    if (const auto* db = dynamic_cast<const DbError*>(&e)) return db->message().replace(u'\n', u"  "_qs);
    return QString::fromLocal8Bit(e.what());
}
}  // namespace

StartUp::StartUp(StartOptions options, const ScreenRegistry& registry)
    : options_(std::move(options)), registry_(registry) {}

StartUp::~StartUp() {
    // The main window and its screens go before the session and the connection they use.
    main_.reset();
    splash_.reset();
    session_.reset();
    db_.reset();
}

MainWindow* StartUp::run() {
    {
        ReadmeDialog notice(UserGuideUrl(options_.dataDir));
        if (exitWhenLoginShown_) QTimer::singleShot(0, &notice, &QDialog::accept);
        notice.exec();
    }
    if (!connect()) return nullptr;
    try {
        splash_ = std::make_unique<SplashWindow>();
        splash_->show();
        splash_->repaint();

        LoginDialog login(*db_, session_->context.DatabasePath);
        if (exitWhenLoginShown_) {
            QTimer::singleShot(0, &login, [&login] {
                std::fputs("login-shown\n", stdout);
                std::fflush(stdout);
                login.reject();
            });
        }
        login.exec();
        if (!login.operatorAccepted()) {
            splash_.reset();
            return nullptr;
        }
        session_->context.LoggedIn = true;
        session_->context.OperatorName = login.acceptedOperator().USENAME;
        session_->context.GroupName = login.acceptedOperator().GroupName;
        splash_->repaint();
        return openMainWindow({});
    } catch (const std::exception& e) {
        return openMainWindow(reasonOf(e));
    }
}

bool StartUp::connect() {
    // No database named: the one used last, else the operator chooses (the data folder's database when it is
    // there, as before the program remembered).
    bool choose = false;
    const QStringList recent = ReadRecentDatabases(QSettings());
    if (!options_.locationGiven) {
        if (!recent.isEmpty())
            options_.databaseUrl = recent.first();
        else
            choose = !QFileInfo::exists(SqlitePathOf(options_.databaseUrl));
    }
    QString reason;
    bool createNew = false;
    for (;;) {
        if (choose) {
            ConnectionDialog dialog(options_.databaseUrl, ReadRecentDatabases(QSettings()), reason);
            if (dialog.exec() != QDialog::Accepted) return false;
            options_.databaseUrl = dialog.url();
            createNew = dialog.createNew();
            // Only the data folder's own database may be made without asking on the very first start.
            options_.locationGiven = options_.databaseUrl != DefaultDatabaseUrl(options_.dataDir);
        }
        try {
            db_ = createNew ? InitDatabase(options_) : openDatabase();
            session_ = std::make_unique<Session>(*db_, options_);
            LoadSystemParameters(session_->context, session_->systemRows);
            QSettings settings;
            RememberDatabase(settings, options_.databaseUrl);
            return true;
        } catch (const std::exception& e) {
            // Nothing of the failed try stays behind; the operator sees why and chooses again.
            session_.reset();
            db_.reset();
            reason = reasonOf(e);
            choose = true;
        }
    }
}

std::unique_ptr<Database> StartUp::openDatabase() {
    try {
        return OpenWorkingDatabase(options_);
    } catch (const DbError& e) {
        // A database file that is not where it was named: a new, empty one is made only when the operator
        // says so, never in place of data that was moved or mistyped.
        const QString path = SqlitePathOf(options_.databaseUrl);
        if (e.kind() == DbError::Kind::ForeignDatabase && path.isEmpty()) {
            // A server database made for the program and still empty: the delivered tables go in when the
            // operator says so.
            if (!IsEmptyServerDatabase(options_.databaseUrl)) throw;
            if (!AskYesNo(nullptr, QCoreApplication::translate(
                                       "StartUp", "服务器上的数据库是空的：%1\n是否在其中建立新的帐套？")
                                       .arg(PostgresAddress::parse(options_.databaseUrl).location())))
                throw;
            return InitDatabase(options_);
        }
        if (e.kind() != DbError::Kind::FileMissing || path.isEmpty()) throw;
        if (!AskYesNo(
                nullptr,
                QCoreApplication::translate("StartUp", "数据库文件不存在：%1\n是否建立新的帐套？").arg(path)))
            throw;
        return InitDatabase(options_);
    }
}

MainWindow* StartUp::openMainWindow(const QString& failure) {
    if (!failure.isEmpty()) {
        // Nothing of the failed start stays behind: no connection, no session, no half-loaded window.
        main_.reset();
        session_.reset();
        db_.reset();
    }
    try {
        main_ = std::make_unique<MainWindow>(session_.get(), registry_, options_);
        main_->load();
    } catch (const std::exception& e) {
        if (!session_) throw;
        // The load step itself failed (a table missing, say): start again without the database.
        return openMainWindow(reasonOf(e));
    }
    if (!failure.isEmpty()) main_->showStartFailure(failure);
    main_->showAsLastTime();
    splash_.reset();
    return main_.get();
}

}  // namespace jinlv
