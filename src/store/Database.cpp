#include "store/Database.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <cerrno>
#include <cstring>

#include "store/ApplicationName.h"
#include "store/DatabaseFiles.h"
#include "store/EngineError.h"
#include "store/FileWriter.h"
#include "store/PostgresAddress.h"
#include "store/ServerConnectionFailure.h"
#include "store/SqliteFileCheck.h"
#include "store/StatementCache.h"

namespace jinlv {

namespace {

QAtomicInt connectionCounter;
int sqliteBusyTimeoutMs = 5000;

QVariant bindable(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>().toPlainText(4);
    return v;
}

}  // namespace

void setSqliteBusyTimeoutForTests(int ms) {
    sqliteBusyTimeoutMs = ms;
}

Database::Database(QString url, Engine engine)
    : url_(std::move(url)),
      connectionName_(u"jinlv-%1"_qs.arg(connectionCounter.fetchAndAddRelaxed(1))),
      dialect_(engine),
      cache_(std::make_unique<StatementCache>()) {}

Database::~Database() {
    cache_.reset();
    if (db_.isOpen()) {
        if (depth_ > 0 && !broken_) QSqlQuery(u"ROLLBACK"_qs, db_);
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

std::unique_ptr<Database> Database::open(const QString& url, OpenMode mode) {
    const QString trimmed = url.trimmed();
    if (trimmed.startsWith(u"sqlite:"_qs, Qt::CaseInsensitive)) {
        QString path = trimmed.mid(7);
        if (path.startsWith(u"//"_qs)) path = path.mid(2);
        if (path.isEmpty()) throw DbError(DbError::Kind::BadUrl, u"数据库地址缺少文件名：%1"_qs.arg(url));
        path = QFileInfo(path).absoluteFilePath();
        const QFileInfo info(path);
        if (mode == OpenMode::Create) {
            if (info.exists())
                throw DbError(DbError::Kind::AlreadyExists, u"数据库已存在，不会覆盖：%1"_qs.arg(path));
            if (!FileWriter::makeFolder(info.absolutePath()))
                throw DbError(DbError::Kind::ReadOnly, u"不能建立数据文件夹：%1"_qs.arg(info.absolutePath()));
            // The file is made here, readable by its owner only (less what the umask takes away); the engine
            // gives its journal files the same permissions.
            const int fd =
                ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) {
                const int error = errno;
                throw DbError(error == EEXIST ? DbError::Kind::AlreadyExists : DbError::Kind::ReadOnly,
                              u"不能建立数据库文件：%1"_qs.arg(path),
                              QString::fromLocal8Bit(std::strerror(error)));
            }
            ::close(fd);
        } else {
            // Told from the bytes alone: nothing is opened, let alone written, before the file is known.
            switch (InspectSqliteFile(path)) {
                case SqliteFileState::Missing:
                    throw DbError(DbError::Kind::FileMissing, u"数据库文件不存在：%1"_qs.arg(path));
                case SqliteFileState::Folder:
                    throw DbError(DbError::Kind::NotADatabase,
                                  u"这是文件夹，不是数据库文件：%1"_qs.arg(path));
                case SqliteFileState::Empty:
                case SqliteFileState::NotSqlite:
                    throw DbError(DbError::Kind::NotADatabase, u"文件不是数据库或已损坏：%1"_qs.arg(path));
                case SqliteFileState::Truncated:
                    throw DbError(DbError::Kind::NotADatabase,
                                  u"数据库文件不完整（已被截断）：%1"_qs.arg(path));
                case SqliteFileState::TableLess:
                    if (mode == OpenMode::Existing)
                        throw DbError(DbError::Kind::ForeignDatabase,
                                      u"数据库文件中没有任何数据表：%1"_qs.arg(path));
                    break;
                case SqliteFileState::Database:
                    break;
            }
            if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
                throw DbError(DbError::Kind::ReadOnly,
                              u"数据库文件或其文件夹只读，不能写入：%1"_qs.arg(path));
        }
        ProtectDatabaseFile(path);
        std::unique_ptr<Database> d(new Database(u"sqlite:"_qs + path, Engine::Sqlite));
        d->location_ = path;
        d->db_ = QSqlDatabase::addDatabase(u"QSQLITE"_qs, d->connectionName_);
        d->db_.setDatabaseName(path);
        d->db_.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_qs.arg(sqliteBusyTimeoutMs));
        if (!d->db_.open())
            throw DbError(DbError::Kind::NotADatabase, u"不能打开数据库：%1"_qs.arg(path),
                          d->db_.lastError().text());
        bool ours = false;
        try {
            // Read before anything is written: another program's file stays as it was.
            d->scalar(u"SELECT count(*) FROM sqlite_master"_qs);
            ours = d->tableExists(u"SYSFZXX"_qs);
        } catch (const DbError& e) {
            if (e.kind() == DbError::Kind::Busy)
                throw DbError(DbError::Kind::Locked, u"数据库正被其他程序锁定：%1"_qs.arg(path),
                              e.engineText());
            throw DbError(DbError::Kind::NotADatabase, u"文件不是数据库或已损坏：%1"_qs.arg(path),
                          e.engineText());
        }
        if (mode == OpenMode::Existing && !ours)
            throw DbError(DbError::Kind::ForeignDatabase, u"不是本系统的数据库：%1"_qs.arg(path));
        try {
            d->scalar(u"PRAGMA journal_mode=WAL"_qs);
            d->exec(u"PRAGMA synchronous=FULL"_qs);
            d->exec(u"PRAGMA foreign_keys=ON"_qs);
        } catch (const DbError& e) {
            if (e.kind() == DbError::Kind::Busy)
                throw DbError(DbError::Kind::Locked, u"数据库正被其他程序锁定：%1"_qs.arg(path),
                              e.engineText());
            throw DbError(DbError::Kind::NotADatabase, u"文件不是数据库或已损坏：%1"_qs.arg(path),
                          e.engineText());
        }
        return d;
    }

    if (PostgresAddress::looksLikePostgres(trimmed)) {
        PostgresAddress address = PostgresAddress::parse(trimmed);
        // The program and the PC name every connection, unless the address names it itself.
        if (!address.has(u"application_name"_qs))
            address.given.append({u"fallback_application_name"_qs, ConnectionApplicationName()});
        std::unique_ptr<Database> d(new Database(trimmed, Engine::Postgres));
        d->location_ = address.location();
        d->db_ = QSqlDatabase::addDatabase(u"QPSQL"_qs, d->connectionName_);
        d->db_.setHostName(address.host());
        d->db_.setDatabaseName(address.database());
        d->db_.setUserName(address.user());
        d->db_.setPassword(address.password());
        d->db_.setConnectOptions(address.driverOptions());
        d->db_.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!d->db_.open()) {
            // The server's words never carry the password on to a message or a log.
            throw ServerConnectionFailure(address,
                                          WithoutSecret(d->db_.lastError().text(), address.password()));
        }
        d->applySessionSettings();
        const bool ours = d->tableExists(u"SYSFZXX"_qs);
        if (mode == OpenMode::Existing && !ours)
            throw DbError(DbError::Kind::ForeignDatabase, u"不是本系统的数据库：%1"_qs.arg(d->location_));
        if (mode == OpenMode::Create && ours)
            throw DbError(DbError::Kind::AlreadyExists, u"数据库已存在，不会覆盖：%1"_qs.arg(d->location_));
        // The delivered tables go only into a database that holds none: never among another program's tables.
        if (mode == OpenMode::Create && !d->holdsNoTable())
            throw DbError(DbError::Kind::AlreadyExists,
                          u"数据库中已有其他数据表，不会在其中建立帐套：%1"_qs.arg(d->location_));
        return d;
    }
    throw DbError(
        DbError::Kind::BadUrl,
        u"不认识的数据库地址：%1（应以 sqlite: 或 postgresql:// 开头，或为 host=… dbname=… 的连接参数）"_qs
            .arg(UrlWithoutPassword(url)));
}

bool Database::holdsNoTable() const {
    if (engine() == Engine::Sqlite)
        return scalar(u"SELECT count(*) FROM sqlite_master WHERE type = 'table'"_qs).toInt() == 0;
    return scalar(
               u"SELECT count(*) FROM information_schema.tables "
               "WHERE table_schema NOT IN ('pg_catalog', 'information_schema') "
               "AND table_schema NOT LIKE 'pg\\_%' ESCAPE '\\'"_qs)
               .toInt() == 0;
}

QSqlQuery& Database::prepared(const QString& sql) const {
    if (QSqlQuery* cached = cache_->find(sql)) return *cached;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) fail(q.lastError(), sql);
    return cache_->insert(sql, q);
}

bool Database::serverConnectionBad() const {
    // The driver's handle is libpq's connection; its status says whether the connection is gone.
    const QVariant handle = db_.driver() ? db_.driver()->handle() : QVariant();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return false;
    PGconn* conn = *static_cast<PGconn* const*>(handle.constData());
    return !conn || PQstatus(conn) == CONNECTION_BAD;
}

int Database::cachedStatementCount() const {
    return cache_->size();
}

void Database::fail(const QSqlError& error, const QString& sql) const {
    const DbError e =
        EngineError(engine(), error, sql, engine() == Engine::Postgres && serverConnectionBad());
    if (e.kind() == DbError::Kind::ConnectionLost) broken_ = true;
    throw e;
}

QSqlQuery& Database::run(const QString& sql, const QVariantList& params) const {
    if (depth_ == 0)
        ensureConnected();
    else if (broken_)
        throw DbError(DbError::Kind::ConnectionLost, EngineErrorMessage(DbError::Kind::ConnectionLost));
    QSqlQuery& q = prepared(sql);
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, bindable(params[i]));
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        q.finish();
        fail(e, sql);
    }
    return q;
}

RowSet Database::query(const QString& sql, const QVariantList& params) const {
    if (depth_ > 0) return queryOnce(sql, params);
    // A read outside any transaction is tried once more when the connection turns out to have been lost.
    try {
        return queryOnce(sql, params);
    } catch (const DbError& e) {
        const QString head = sql.trimmed().left(6).toUpper();
        if (e.kind() != DbError::Kind::ConnectionLost ||
            (head != u"SELECT"_qs && !head.startsWith(u"WITH"_qs)))
            throw;
    }
    return queryOnce(sql, params);
}

RowSet Database::queryOnce(const QString& sql, const QVariantList& params) const {
    QSqlQuery& q = run(sql, params);
    const QSqlRecord rec = q.record();
    QStringList names;
    names.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i) names << rec.fieldName(i);
    auto columns = QSharedPointer<const Columns>::create(names);
    QVector<Row> rows;
    const int n = rec.count();
    while (q.next()) {
        QVector<QVariant> values(n);
        for (int i = 0; i < n; ++i) values[i] = q.value(i);
        rows.append(Row(columns, std::move(values)));
    }
    q.finish();
    return RowSet(columns, std::move(rows));
}

std::optional<Row> Database::queryOne(const QString& sql, const QVariantList& params) const {
    RowSet rs = query(sql, params);
    if (rs.isEmpty()) return std::nullopt;
    return rs.first();
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const {
    RowSet rs = query(sql, params);
    return rs.isEmpty() ? QVariant() : rs.first().value(0);
}

int Database::exec(const QString& sql, const QVariantList& params) {
    if (params.isEmpty() && engine() == Engine::Postgres) {
        // The server prepares only data statements; the rest (CREATE, DROP, SET ...) run as they are.
        if (depth_ == 0)
            ensureConnected();
        else if (broken_)
            throw DbError(DbError::Kind::ConnectionLost, EngineErrorMessage(DbError::Kind::ConnectionLost));
        QSqlQuery q(db_);
        if (!q.exec(sql)) fail(q.lastError(), sql);
        return q.numRowsAffected();
    }
    QSqlQuery& q = run(sql, params);
    const int affected = q.numRowsAffected();
    q.finish();
    return affected;
}

QStringList Database::splitScript(const QString& script) {
    QStringList out;
    QString cur;
    bool inQuote = false;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (inQuote) {
            cur += c;
            if (c == u'\'') {
                if (i + 1 < script.size() && script[i + 1] == u'\'') {
                    cur += script[++i];
                } else {
                    inQuote = false;
                }
            }
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            while (i < script.size() && script[i] != u'\n') ++i;
            cur += u'\n';
            continue;
        }
        if (c == u'\'') inQuote = true;
        if (c == u';') {
            if (!cur.trimmed().isEmpty()) out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

void Database::execScript(const QString& script) {
    for (const QString& statement : splitScript(script)) execPlain(statement);
}

bool Database::tableExists(const QString& name) const {
    if (engine() == Engine::Sqlite)
        return scalar(
                   u"SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') AND lower(name) = lower(?)"_qs,
                   {name})
                   .toInt() > 0;
    return scalar(
               u"SELECT count(*) FROM information_schema.tables "
               "WHERE table_schema = current_schema() AND table_name = lower(?)"_qs,
               {name})
               .toInt() > 0;
}

QStringList Database::columnsOf(const QString& table) const {
    const QSqlRecord rec = db_.record(engine() == Engine::Postgres ? table.toLower() : table);
    QStringList names;
    for (int i = 0; i < rec.count(); ++i) names << rec.fieldName(i);
    return names;
}

}  // namespace jinlv
