/*
 * Gives each test its own database, either SQLite files or a PostgreSQL server, chosen by
 * environment variables. The delivered database is built once per process as a template: a SQLite
 * file in a temporary folder, or a server database named after the process id. Each test then
 * copies it, by file copy or by CREATE DATABASE ... TEMPLATE. The Empty variant skips the template
 * and creates a bare database. The destructor closes the connection before dropping a server
 * database, and cleanUpServer drops the template after all tests.
 */
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include "store/DeliveredDatabase.h"

namespace jinlv {
void setSqliteBusyTimeoutForTests(int ms);
}

namespace jinlv::test {

namespace {

QString serverUrl() {
    return qEnvironmentVariable("JINLV_TEST_PG");
}

QString urlForDatabase(const QString& name) {
    QUrl u(serverUrl());
    u.setPath(u'/' + name);
    return u.toString();
}

std::unique_ptr<Database> adminConnection() {
    return Database::open(serverUrl(), Database::OpenMode::Any);
}

QString templateName() {
    // The process id in the name lets several test processes share one server without dropping
    // each other's template.
    return u"jinlv_tpl_%1"_qs.arg(QCoreApplication::applicationPid());
}

// The delivered database is built once per process and copied for each test.
struct Template {
    std::unique_ptr<QTemporaryDir> dir;
    QString sqlitePath;
    bool serverReady = false;
};

Template& sharedTemplate() {
    static Template t;
    return t;
}

QString sqliteTemplate() {
    Template& t = sharedTemplate();
    if (t.sqlitePath.isEmpty()) {
        t.dir = std::make_unique<QTemporaryDir>();
        const QString path = t.dir->path() + u"/template.db"_qs;
        {
            auto db = Database::open(u"sqlite:"_qs + path, Database::OpenMode::Create);
            CreateDeliveredDatabase(*db);
            // Checkpoints the WAL and switches to rollback journaling so the single template.db
            // file holds everything before it is copied; the inner scope closes the connection
            // before the path is recorded.
            db->exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_qs);
            db->exec(u"PRAGMA journal_mode=DELETE"_qs);
        }
        t.sqlitePath = path;
    }
    return t.sqlitePath;
}

void ensureServerTemplate() {
    Template& t = sharedTemplate();
    if (t.serverReady) return;
    {
        auto admin = adminConnection();
        admin->exec(u"DROP DATABASE IF EXISTS %1"_qs.arg(templateName()));
        admin->exec(u"CREATE DATABASE %1"_qs.arg(templateName()));
    }
    {
        auto db = Database::open(urlForDatabase(templateName()), Database::OpenMode::Create);
        CreateDeliveredDatabase(*db);
    }
    t.serverReady = true;
}

// Numbers the server databases of one process: the second test in process 4242 gets
// jinlv_t_4242_2.
int counter = 0;

}  // namespace

bool usingPostgres() {
    return qEnvironmentVariable("JINLV_TEST_ENGINE") == u"pg"_qs;
}
bool skipWholeRun() {
    return usingPostgres() && serverUrl().isEmpty();
}

void cleanUpServer() {
    if (!usingPostgres() || !sharedTemplate().serverReady) return;
    auto admin = adminConnection();
    admin->exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_qs.arg(templateName()));
}

TestDatabase::TestDatabase() {
    setSqliteBusyTimeoutForTests(2000);
    if (usingPostgres()) {
        ensureServerTemplate();
        serverDbName_ = u"jinlv_t_%1_%2"_qs.arg(QCoreApplication::applicationPid()).arg(++counter);
        {
            auto admin = adminConnection();
            admin->exec(u"DROP DATABASE IF EXISTS %1"_qs.arg(serverDbName_));
            admin->exec(u"CREATE DATABASE %1 TEMPLATE %2"_qs.arg(serverDbName_, templateName()));
        }
        url_ = urlForDatabase(serverDbName_);
    } else {
        const QString path = dir_.path() + u"/LanxDb.db"_qs;
        QFile::copy(sqliteTemplate(), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        url_ = u"sqlite:"_qs + path;
    }
    db_ = Database::open(url_);
}

TestDatabase::TestDatabase(Empty) {
    setSqliteBusyTimeoutForTests(2000);
    if (usingPostgres()) {
        serverDbName_ = u"jinlv_t_%1_%2"_qs.arg(QCoreApplication::applicationPid()).arg(++counter);
        {
            auto admin = adminConnection();
            admin->exec(u"DROP DATABASE IF EXISTS %1"_qs.arg(serverDbName_));
            admin->exec(u"CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'"_qs.arg(serverDbName_));
        }
        url_ = urlForDatabase(serverDbName_);
    } else {
        url_ = u"sqlite:"_qs + dir_.path() + u"/LanxDb.db"_qs;
    }
    db_ = Database::open(url_, Database::OpenMode::Create);
}

TestDatabase::~TestDatabase() {
    // The connection closes before DROP DATABASE, and WITH (FORCE) still ends any other
    // connection, such as one opened by openAnother.
    db_.reset();
    if (!serverDbName_.isEmpty()) {
        auto admin = adminConnection();
        admin->exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_qs.arg(serverDbName_));
    }
}

std::unique_ptr<Database> TestDatabase::openAnother() const {
    return Database::open(url_);
}

}  // namespace jinlv::test
