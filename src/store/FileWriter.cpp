#include "store/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/DatabaseFiles.h"

namespace jinlv {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Flushes a finished file to disk; the reason when that failed.
QString syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return systemReason(errno);
    QString reason;
    if (::fsync(fd) != 0) reason = systemReason(errno);
    ::close(fd);
    return reason;
}

}  // namespace

FileWriter::FileWriter(QString target) : target_(std::move(target)) {}

FileWriter::~FileWriter() {
    discard();
}

Outcome FileWriter::failure(const QString& reason) const {
    return Outcome::refused(u"无法保存文件 %1：%2"_qs.arg(QDir::toNativeSeparators(target_), reason),
                            NoticeIcon::Warning);
}

Outcome FileWriter::checkTarget() const {
    if (target_.trimmed().isEmpty()) return Outcome::refused(u"没有给出文件名"_qs, NoticeIcon::Warning);
    if (const QString conflict = DatabaseFileConflict(target_); !conflict.isEmpty())
        return Outcome::refused(conflict, NoticeIcon::Warning);
    const QFileInfo info(target_);
    if (info.isDir()) return failure(u"这是一个文件夹"_qs);
    if (!info.absoluteDir().exists())
        return Outcome::refused(u"文件夹不存在：%1"_qs.arg(QDir::toNativeSeparators(info.absolutePath())),
                                NoticeIcon::Warning);
    return Outcome::done();
}

Outcome FileWriter::open() {
    discard();
    if (Outcome checked = checkTarget(); !checked) return checked;
    file_ = std::make_unique<QSaveFile>(target_);
    if (!file_->open(QIODevice::WriteOnly)) {
        const QString reason = file_->errorString();
        file_.reset();
        return failure(reason);
    }
    return Outcome::done();
}

QIODevice& FileWriter::device() {
    return *file_;
}

Outcome FileWriter::openStaging() {
    discard();
    if (Outcome checked = checkTarget(); !checked) return checked;
    const QFileInfo info(target_);
    QTemporaryFile staging(info.absolutePath() + u"/."_qs + info.fileName() + u".XXXXXX.part"_qs);
    staging.setAutoRemove(false);
    if (!staging.open()) return failure(staging.errorString());
    stagingPath_ = staging.fileName();
    // A new file gets the usual permissions, a replaced one keeps its own.
    staging.setPermissions(info.exists()
                               ? info.permissions()
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return Outcome::done();
}

Outcome FileWriter::commit() {
    if (file_) {
        // The last buffered bytes are written here; a failure there is not always remembered by the commit.
        if (!file_->flush() || file_->error() != QFileDevice::NoError) {
            const QString reason = file_->errorString();
            discard();
            return failure(reason);
        }
        const bool written = file_->commit();
        const QString reason = file_->errorString();
        file_.reset();
        return written ? Outcome::done() : failure(reason);
    }
    if (stagingPath_.isEmpty()) return failure(u"没有写入任何内容"_qs);
    if (const QString reason = syncFile(stagingPath_); !reason.isEmpty()) {
        discard();
        return failure(reason);
    }
    // The target may have become a database meanwhile (another program); checked once more before replacing.
    if (Outcome checked = checkTarget(); !checked) {
        discard();
        return checked;
    }
    if (std::rename(QFile::encodeName(stagingPath_).constData(), QFile::encodeName(target_).constData()) !=
        0) {
        const QString reason = systemReason(errno);
        discard();
        return failure(reason);
    }
    stagingPath_.clear();
    return Outcome::done();
}

void FileWriter::discard() {
    if (file_) {
        file_->cancelWriting();
        file_.reset();
    }
    if (!stagingPath_.isEmpty()) {
        QFile::remove(stagingPath_);
        stagingPath_.clear();
    }
}

Outcome FileWriter::write(const QString& target, const QByteArray& content) {
    FileWriter writer(target);
    if (Outcome opened = writer.open(); !opened) return opened;
    if (writer.device().write(content) != content.size()) {
        const QString reason = writer.device().errorString();
        writer.discard();
        return writer.failure(reason);
    }
    return writer.commit();
}

}  // namespace jinlv
