#include "posting/BackupRestore.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>

#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/DeliveredDatabase.h"
#include "store/FileWriter.h"
#include "store/SchemaMigrations.h"
#include "store/SchemaVersion.h"
#include "store/StagingFile.h"

namespace jinlv {

namespace {

void (*stepHook)(BackupRestore::Step) = nullptr;

void reached(BackupRestore::Step step) {
    if (stepHook) stepHook(step);
}

Outcome notOurs(const QString& file) {
    return Outcome::refused(u"不是本系统的数据库，不能恢复：%1"_qs.arg(QDir::toNativeSeparators(file)),
                            NoticeIcon::Warning);
}

Outcome damaged(const QString& file) {
    return Outcome::refused(u"备份文件不完整或已损坏，不能恢复：%1"_qs.arg(QDir::toNativeSeparators(file)),
                            NoticeIcon::Warning);
}

// Copies `from` into a new staging file beside `besideOf`, every byte counted and flushed; null with the
// refusal when it cannot.
std::unique_ptr<StagingFile> copyBeside(const QString& from, const QString& besideOf, Outcome* refusal) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *refusal =
            Outcome::refused(u"不能读取：%1（%2）"_qs.arg(from, source.errorString()), NoticeIcon::Warning);
        return nullptr;
    }
    int error = 0;
    auto copy = StagingFile::create(besideOf, FileWriter::stagingSuffix(), &error);
    FileWriter writer(besideOf);  // for its way of telling a failure
    if (!copy) {
        *refusal = writer.failure(error);
        return nullptr;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            copy->removeFile();
            *refusal = Outcome::refused(u"不能读取：%1（%2）"_qs.arg(from, source.errorString()),
                                        NoticeIcon::Warning);
            return nullptr;
        }
        if (copy->write(chunk) < 0) break;  // the disk took no more: told by sync() below
    }
    if (!copy->sync()) {
        *refusal = writer.failure(copy->failure());
        copy->removeFile();
        return nullptr;
    }
    return copy;
}

// Whether the database at `path` (a copy, which may be written) is a whole database of this program.
Outcome checkCopy(const QString& path, const QString& shownAs) {
    try {
        auto db = Database::open(u"sqlite:"_qs + path, Database::OpenMode::Existing);
        // An older database is upgraded when the program opens it; a newer one it cannot work on.
        const int version = ReadSchemaVersion(*db);
        if (version > CurrentSchemaVersion())
            return Outcome::refused(
                u"备份的数据库版本是 %1，本程序只能恢复版本 %2 及以前的数据库，不能恢复：%3"_qs.arg(version)
                    .arg(CurrentSchemaVersion())
                    .arg(QDir::toNativeSeparators(shownAs)),
                NoticeIcon::Warning);
        if (db->scalar(u"PRAGMA integrity_check"_qs).toString() != u"ok"_qs) return damaged(shownAs);
        QStringList missing;
        // An older database lacks the tables its upgrade adds when it is opened.
        const QStringList comeWithUpgrade = TablesAddedAfter(version);
        for (const QString& table : DeliveredTableNames())
            if (!db->tableExists(table) && !comeWithUpgrade.contains(table, Qt::CaseInsensitive))
                missing << table;
        if (!missing.isEmpty())
            return Outcome::refused(u"不是本系统完整的数据库（缺少数据表 %1），不能恢复：%2"_qs.arg(
                                        missing.join(u", "_qs), QDir::toNativeSeparators(shownAs)),
                                    NoticeIcon::Warning);
    } catch (const DbError& e) {
        if (e.kind() == DbError::Kind::ForeignDatabase) return notOurs(shownAs);
        if (e.kind() == DbError::Kind::NotADatabase || e.kind() == DbError::Kind::Damaged)
            return damaged(shownAs);
        return Outcome::refused(u"没有恢复：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
    return Outcome::done();
}

Outcome headerCheck(const QString& file) {
    QFile f(file);
    if (!QFileInfo(file).isFile()) return Outcome::refused(u"备份文件不存在：%1"_qs.arg(file));
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16))
        return notOurs(file);
    return Outcome::done();
}

// Gives `a` the name of `b` and `b` the name of `a` in one step; false with errno when the file system
// cannot (then errno is EINVAL or ENOSYS and nothing moved).
bool exchange(const QString& a, const QString& b) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

}  // namespace

void BackupRestore::setStepHook(void (*hook)(Step)) {
    stepHook = hook;
}

QString BackupRestore::keptFileOf(const QString& databasePath, const QString& stamp) {
    return databasePath + u".before-restore-"_qs + stamp;
}

Outcome BackupRestore::checkBackup(const QString& file) {
    if (Outcome header = headerCheck(file); !header) return header;
    // Opening a database may write it (its journal mode); the check opens a copy.
    QTemporaryDir scratch;
    Outcome refusal = Outcome::done();
    auto copy = copyBeside(file, scratch.filePath(u"check.db"_qs), &refusal);
    if (!copy) return refusal;
    const Outcome checked = checkCopy(copy->path(), file);
    copy->removeFile();
    return checked;
}

Outcome BackupRestore::restore(const QString& backupFile, const QString& databaseUrl) {
    const QString target = SqlitePathOf(databaseUrl);
    if (target.isEmpty()) return Outcome::refused(u"服务器上的数据库请在服务器上用 pg_restore 恢复。"_qs);
    if (Outcome header = headerCheck(backupFile); !header) return header;
    if (QFileInfo(backupFile).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return Outcome::refused(u"备份文件就是当前数据库，不必恢复"_qs);

    // 1. The backup is copied beside the database and checked there: nothing of the database has moved yet.
    Outcome refusal = Outcome::done();
    auto copy = copyBeside(backupFile, target, &refusal);
    if (!copy) return refusal;
    reached(Step::Copied);
    if (Outcome checked = checkCopy(copy->path(), backupFile); !checked) {
        copy->removeFile();
        return checked;
    }
    // The check's connection is closed: the copy is one file again, without journal.
    reached(Step::Checked);

    const bool replaces = QFileInfo::exists(target);
    if (replaces) {
        // 2. Everything of the old database goes into its main file, so that no journal of it is left to be
        // read together with the restored one; a journal another program keeps open means it is in use.
        try {
            auto old = Database::open(u"sqlite:"_qs + target, Database::OpenMode::Any);
            old->scalar(u"PRAGMA wal_checkpoint(TRUNCATE)"_qs);
        } catch (const DbError& e) {
            copy->removeFile();
            return Outcome::refused(u"没有恢复：\n"_qs + e.fullText(), NoticeIcon::Warning);
        }
        for (const QString& side : {u"-wal"_qs, u"-shm"_qs}) {
            if (QFileInfo(target + side).size() > 0) {
                copy->removeFile();
                return Outcome::refused(u"数据库正被其他程序使用，请先在所有电脑上退出程序后再恢复。"_qs,
                                        NoticeIcon::Warning);
            }
        }
        reached(Step::OldFlushed);

        // 3. The old database is kept under its own name before the swap: a second name for the same file,
        // or a copy where the file system has no second names.
        const QString kept = keptFileOf(target, QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_qs));
        if (::link(QFile::encodeName(target).constData(), QFile::encodeName(kept).constData()) != 0) {
            if (errno == EEXIST) {
                copy->removeFile();
                return Outcome::refused(u"文件已存在：%1，请稍后再恢复。"_qs.arg(kept), NoticeIcon::Warning);
            }
            auto keptCopy = copyBeside(target, kept, &refusal);
            if (!keptCopy || !keptCopy->moveOnto(kept)) {
                copy->removeFile();
                return keptCopy ? FileWriter(kept).failure(keptCopy->failure()) : refusal;
            }
        }
        reached(Step::OldKept);
        for (const QString& side : {u"-wal"_qs, u"-shm"_qs}) QFile::remove(target + side);
        reached(Step::CompanionsRemoved);
    }

    // 4. One step puts the checked copy at the database's name. With an exchange the old file then carries
    // the copy's staging name (it is also kept) and is removed.
    const QString staged = copy->path();
    if (replaces && exchange(staged, target)) {
        reached(Step::Exchanged);
        copy->removeFile();
    } else if (!copy->moveOnto(target)) {
        const Outcome failed = FileWriter(target).failure(copy->failure());
        copy->removeFile();
        return failed;
    } else {
        reached(Step::Exchanged);
    }
    SyncFolder(QFileInfo(target).absolutePath());
    reached(Step::Finished);
    return Outcome::done();
}

}  // namespace jinlv
