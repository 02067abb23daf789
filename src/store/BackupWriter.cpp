#include "store/BackupWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "store/Database.h"
#include "store/FileWriter.h"
#include "store/PostgresAddress.h"

namespace jinlv {

namespace {

// The address in libpq's keyword=value form for pg_dump, which then reaches the server exactly as the program
// does (socket folders and every other keyword included); the password goes through the environment instead.
QString connectionString(const PostgresAddress& address) {
    QStringList parts;
    for (const auto& [keyword, value] : address.given) {
        if (keyword == u"password"_qs) continue;
        QString quoted = value;
        quoted.replace(u"\\"_qs, u"\\\\"_qs).replace(u"'"_qs, u"\\'"_qs);
        parts << keyword + u"='"_qs + quoted + u'\'';
    }
    return parts.join(u' ');
}

}  // namespace

QString BackupDoneText(const QString& file) {
    return u"已备份到：%1"_qs.arg(QDir::toNativeSeparators(file));
}

QString BackupWriter::folderOf(const QString& dataDir) {
    return QDir(dataDir).filePath(u"backup"_qs);
}

Outcome BackupWriter::writeToFolder(const QString& dataDir, const QString& reason) {
    const QString folder = folderOf(dataDir);
    if (Outcome made = FileWriter::makeFolder(folder); !made) return made;
    const QString base = db_.engine() == Engine::Sqlite ? QFileInfo(db_.location()).completeBaseName()
                                                        : PostgresAddress::parse(db_.url()).database();
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_qs);
    const QString suffix = db_.engine() == Engine::Sqlite ? u".db"_qs : u".dump"_qs;
    QString name = u"%1-%2-%3"_qs.arg(base, stamp, reason);
    QString path = QDir(folder).filePath(name + suffix);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(u"%1-%2%3"_qs.arg(name).arg(n).arg(suffix));
    return writeTo(path);
}

Outcome BackupWriter::writeTo(const QString& target) {
    const QString path = QFileInfo(target).absoluteFilePath();
    if (QFileInfo::exists(path)) return Outcome::refused(u"备份文件已存在，不会覆盖：%1"_qs.arg(path));
    if (db_.inTransaction()) return Outcome::refused(u"正在写入数据时不能备份"_qs);
    if (Outcome made = FileWriter::makeFolder(QFileInfo(path).absolutePath()); !made) return made;
    Outcome result = db_.engine() == Engine::Sqlite ? writeSqlite(path) : writePostgres(path);
    if (result) file_ = path;
    return result;
}

Outcome BackupWriter::writeSqlite(const QString& path) {
    // The engine writes the copy into the writer's staging file beside the target, which takes the target's
    // name only when the copy is complete and on disk.
    FileWriter file(path);
    if (Outcome opened = file.openStaging(); !opened) return opened;
    try {
        // One read transaction inside the engine: the copy is the database as of one moment.
        db_.exec(u"VACUUM INTO ?"_qs, {file.stagingPath()});
    } catch (const DbError& e) {
        file.discard();
        if (e.kind() == DbError::Kind::DiskFull) return file.failure(ENOSPC);
        return Outcome::refused(u"备份没有完成：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
    return file.commit();
}

Outcome BackupWriter::writePostgres(const QString& path) {
    const QString pgDump = QStandardPaths::findExecutable(u"pg_dump"_qs);
    if (pgDump.isEmpty())
        return Outcome::refused(
            u"本机没有 pg_dump，不能备份服务器上的数据库。请在数据库服务器上备份，或安装 "
            "PostgreSQL 客户端程序后再试。"_qs,
            NoticeIcon::Warning);
    const PostgresAddress address = PostgresAddress::parse(db_.url());
    FileWriter file(path);
    if (Outcome opened = file.openStaging(); !opened) return opened;
    QProcess dump;
    // The password goes through the environment, never on the command line.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!address.password().isEmpty()) env.insert(u"PGPASSWORD"_qs, address.password());
    dump.setProcessEnvironment(env);
    dump.start(pgDump, {u"--format=custom"_qs, u"--no-owner"_qs, u"--file"_qs, file.stagingPath(),
                        u"--dbname"_qs, connectionString(address)});
    if (!dump.waitForFinished(-1) || dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
        file.discard();
        for (const int error : {ENOSPC, EDQUOT})
            if (why.contains(QString::fromLocal8Bit(std::strerror(error)))) return file.failure(error);
        return Outcome::refused(u"备份没有完成（pg_dump）：\n"_qs + why, NoticeIcon::Warning);
    }
    return file.commit();
}

}  // namespace jinlv
