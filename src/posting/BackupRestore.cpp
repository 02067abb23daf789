#include "posting/BackupRestore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

#include "store/Database.h"

namespace jinlv {

namespace {

bool moveIntoPlace(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Tables every database of this program has.
const QStringList kOwnTables = {u"SYSFZXX"_qs, u"SysFzTable"_qs, u"Kc_Kczz"_qs, u"Xs_xsd"_qs, u"BOMPM"_qs};

Outcome checkOpenedFile(QSqlDatabase& db, const QString& file) {
    QSqlQuery q(db);
    for (const QString& table : kOwnTables) {
        q.prepare(u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"_qs);
        q.addBindValue(table);
        if (!q.exec() || !q.next())
            return Outcome::refused(u"文件不是数据库或已损坏：%1"_qs.arg(file), NoticeIcon::Warning);
        if (q.value(0).toInt() == 0)
            return Outcome::refused(u"不是本系统的数据库，不能恢复：%1"_qs.arg(file), NoticeIcon::Warning);
    }
    if (!q.exec(u"PRAGMA quick_check"_qs) || !q.next() || q.value(0).toString() != u"ok"_qs)
        return Outcome::refused(u"备份文件已损坏，不能恢复：%1"_qs.arg(file), NoticeIcon::Warning);
    return Outcome::done();
}

}  // namespace

QString BackupRestore::keptFileOf(const QString& databasePath, const QString& stamp) {
    return databasePath + u".before-restore-"_qs + stamp;
}

Outcome BackupRestore::checkBackup(const QString& file) {
    QFile f(file);
    if (!f.exists()) return Outcome::refused(u"备份文件不存在：%1"_qs.arg(file));
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16))
        return Outcome::refused(u"不是本系统的数据库，不能恢复：%1"_qs.arg(file), NoticeIcon::Warning);
    f.close();
    const QString name = u"jinlv-restore-check"_qs;
    Outcome result = Outcome::done();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, name);
        db.setDatabaseName(file);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_qs);
        result = db.open()
                     ? checkOpenedFile(db, file)
                     : Outcome::refused(u"文件不是数据库或已损坏：%1"_qs.arg(file), NoticeIcon::Warning);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

Outcome BackupRestore::restore(const QString& backupFile, const QString& databaseUrl) {
    if (!databaseUrl.trimmed().startsWith(u"sqlite:"_qs, Qt::CaseInsensitive))
        return Outcome::refused(u"服务器上的数据库请在服务器上用 pg_restore 恢复。"_qs);
    Outcome checked = checkBackup(backupFile);
    if (!checked) return checked;

    QString target = databaseUrl.trimmed().mid(7);
    if (target.startsWith(u"//"_qs)) target = target.mid(2);
    target = QFileInfo(target).absoluteFilePath();
    if (QFileInfo(backupFile).absoluteFilePath() == target)
        return Outcome::refused(u"备份文件就是当前数据库，不必恢复"_qs);

    const QString part = target + u".restoring"_qs;
    QFile::remove(part);
    if (!QFile::copy(backupFile, part))
        return Outcome::refused(u"不能写入：%1"_qs.arg(part), NoticeIcon::Warning);
    try {
        // The copy opens as the program will open it (and is turned to its journal mode) before it takes the
        // database's name.
        Database::open(u"sqlite:"_qs + part, Database::OpenMode::Existing).reset();
        if (QFileInfo::exists(target)) {
            // Everything of the old database goes into its main file, so that no journal of it is left to be
            // read together with the restored one.
            auto old = Database::open(u"sqlite:"_qs + target, Database::OpenMode::Any);
            old->scalar(u"PRAGMA wal_checkpoint(TRUNCATE)"_qs);
            old.reset();
        }
    } catch (const DbError& e) {
        QFile::remove(part);
        return Outcome::refused(u"没有恢复：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
    for (const QString& side : {u"-wal"_qs, u"-shm"_qs}) {
        if (QFileInfo(target + side).size() > 0) {
            QFile::remove(part);
            return Outcome::refused(u"数据库正被其他程序使用，请先在所有电脑上退出程序后再恢复。"_qs,
                                    NoticeIcon::Warning);
        }
    }
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_qs);
    if (QFileInfo::exists(target) && !moveIntoPlace(target, keptFileOf(target, stamp))) {
        QFile::remove(part);
        return Outcome::refused(u"当前数据库不能改名保留：%1"_qs.arg(target), NoticeIcon::Warning);
    }
    for (const QString& side : {u"-wal"_qs, u"-shm"_qs}) QFile::remove(target + side);
    if (!moveIntoPlace(part, target))
        return Outcome::refused(u"恢复的数据库不能改名为：%1"_qs.arg(target), NoticeIcon::Warning);
    return Outcome::done();
}

}  // namespace jinlv
