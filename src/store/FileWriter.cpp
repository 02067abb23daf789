/*
 * Writes files through a staging file. open() checks the target and creates a staging file beside
 * its absolute path; the caller writes through device() or lets a library write stagingPath();
 * commit() syncs the file, checks the target again and moves the file onto it. Every failure path
 * and the destructor go through discard(), which deletes the staging file and any journal beside
 * it, so a write that failed or was never committed leaves the target untouched. Errors become
 * refused Outcomes, with a full disk or quota told apart. Standard output and folder creation are
 * handled separately with direct system calls.
 */
#include "store/FileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "store/DatabaseFiles.h"
#include "store/StagingFile.h"

namespace jinlv {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the target is when it is no file the writer may replace; empty for a regular file or nothing yet.
QString notAFile(const QString& target) {
    struct stat st {};
    // lstat examines the link itself rather than what it points to, so a symbolic link is refused
    // even when it leads to a regular file. A failed lstat, as for a file not yet there, means
    // nothing blocks the write.
    if (::lstat(QFile::encodeName(target).constData(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode)) return u"这是符号链接，不会用文件替换它：%1"_qs;
    if (S_ISDIR(st.st_mode)) return u"这是一个文件夹，不能写成文件：%1"_qs;
    if (!S_ISREG(st.st_mode)) return u"这是设备或管道，不是普通文件，不能写成文件：%1"_qs;
    return {};
}

}  // namespace

bool IsDiskFullError(int error) {
    return error == ENOSPC || error == EDQUOT;
}

QString DiskFullText(const QString& file) {
    return u"磁盘已满，文件没有保存：%1"_qs.arg(QDir::toNativeSeparators(file));
}

FileWriter::FileWriter(QString target) : target_(std::move(target)) {}

FileWriter::~FileWriter() {
    discard();
}

QString FileWriter::stagingSuffix() {
    return u".part"_qs;
}

Outcome FileWriter::failure(int error) const {
    // ENOSPC and EDQUOT get the disk-full wording; any other number is reported with the system's
    // description.
    if (IsDiskFullError(error)) return Outcome::refused(DiskFullText(target_), NoticeIcon::Warning);
    return failure(systemReason(error));
}

Outcome FileWriter::failure(const QString& reason) const {
    return Outcome::refused(u"无法保存文件 %1：%2"_qs.arg(QDir::toNativeSeparators(target_), reason),
                            NoticeIcon::Warning);
}

Outcome FileWriter::checkTarget() const {
    // The checks run in order: a blank name, a database file, a link, folder or device, then a
    // missing parent folder. The first one that applies is the refusal.
    if (target_.trimmed().isEmpty()) return Outcome::refused(u"没有给出文件名"_qs, NoticeIcon::Warning);
    if (const QString conflict = DatabaseFileConflict(target_); !conflict.isEmpty())
        return Outcome::refused(conflict, NoticeIcon::Warning);
    if (const QString kind = notAFile(target_); !kind.isEmpty())
        return Outcome::refused(kind.arg(QDir::toNativeSeparators(target_)), NoticeIcon::Warning);
    const QFileInfo info(target_);
    if (!info.absoluteDir().exists())
        return Outcome::refused(u"文件夹不存在：%1"_qs.arg(QDir::toNativeSeparators(info.absolutePath())),
                                NoticeIcon::Warning);
    return Outcome::done();
}

Outcome FileWriter::open() {
    // A second open() first drops the staging file of the earlier one, so a writer holds at most
    // one staging file.
    discard();
    if (Outcome checked = checkTarget(); !checked) return checked;
    int error = 0;
    staging_ = StagingFile::create(QFileInfo(target_).absoluteFilePath(), stagingSuffix(), &error);
    if (!staging_) return failure(error);
    stagingPath_ = staging_->path();
    return Outcome::done();
}

QIODevice& FileWriter::device() {
    // Valid only after a successful open(); staging_ is null otherwise.
    return *staging_;
}

Outcome FileWriter::openStaging() {
    // The same staging file; the library opens it by name and writes into it, the writer keeps it locked.
    return open();
}

Outcome FileWriter::commit() {
    if (!staging_) return failure(u"没有写入任何内容"_qs);
    // Syncing before the move means the target is replaced only by content already on disk. On
    // failure, the error number the staging file recorded is reported.
    if (!staging_->sync()) {
        const int error = staging_->failure();
        discard();
        return failure(error);
    }
    // The target may have become a database or a link meanwhile; checked once more before replacing.
    if (Outcome checked = checkTarget(); !checked) {
        discard();
        return checked;
    }
    if (!staging_->moveOnto(QFileInfo(target_).absoluteFilePath())) {
        const int error = staging_->failure();
        discard();
        return failure(error);
    }
    // Reset rather than discard(): the file has been moved into place and must not be removed.
    staging_.reset();
    stagingPath_.clear();
    return Outcome::done();
}

void FileWriter::discard() {
    // A library that writes by name may have left its journal beside the staging file (VACUUM INTO).
    if (staging_)
        for (const QString& suffix : {u"-journal"_qs, u"-wal"_qs, u"-shm"_qs})
            QFile::remove(stagingPath_ + suffix);
    if (staging_) staging_->removeFile();
    staging_.reset();
    stagingPath_.clear();
}

Outcome FileWriter::write(const QString& target, const QByteArray& content) {
    // A temporary writer: if open() or commit() fails, its destructor still discards the staging
    // file.
    FileWriter writer(target);
    if (Outcome opened = writer.open(); !opened) return opened;
    writer.device().write(content);
    return writer.commit();
}

Outcome FileWriter::writeStandardOutput(const QByteArray& content) {
    const QString name = u"标准输出"_qs;
    if (const QString conflict = DatabaseFileConflictOfDescriptor(STDOUT_FILENO); !conflict.isEmpty())
        return Outcome::refused(conflict, NoticeIcon::Warning);
    qint64 done = 0;
    // ::write may store fewer bytes than asked, so the loop resumes from done until every byte is
    // out. EINTR retries; a return of 0 is treated as ENOSPC so the loop cannot spin forever.
    while (done < content.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, content.constData() + done, static_cast<size_t>(content.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            return Outcome::refused(IsDiskFullError(error)
                                        ? DiskFullText(name)
                                        : u"无法输出到%1：%2"_qs.arg(name, systemReason(error)),
                                    NoticeIcon::Warning);
        }
        done += n;
    }
    // A file behind the output must also reach the disk; a pipe or a terminal cannot be flushed.
    struct stat st {};
    // fstat tells a regular file from a pipe or terminal, and only a regular file is synced.
    if (::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(STDOUT_FILENO) != 0)
        return Outcome::refused(IsDiskFullError(errno)
                                    ? DiskFullText(name)
                                    : u"无法输出到%1：%2"_qs.arg(name, systemReason(errno)),
                                NoticeIcon::Warning);
    return Outcome::done();
}

Outcome FileWriter::makeFolder(const QString& path) {
    // The path is built up from the root one component at a time, e.g. /a/b tries /a and then /a/b
    // with mode 0700. EEXIST is ignored so existing folders keep their permissions.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString folder;
    for (const QString& part : parts) {
        folder += u'/' + part;
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return Outcome::refused(
                u"不能建立文件夹：%1（%2）"_qs.arg(QDir::toNativeSeparators(folder), systemReason(errno)),
                NoticeIcon::Warning);
    }
    // mkdir reports EEXIST for a regular file too, so the final path is checked to be a folder.
    if (!QFileInfo(absolute).isDir())
        return Outcome::refused(u"不能建立文件夹：%1"_qs.arg(QDir::toNativeSeparators(absolute)),
                                NoticeIcon::Warning);
    return Outcome::done();
}

}  // namespace jinlv
