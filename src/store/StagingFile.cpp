#include "store/StagingFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace jinlv {

namespace {

QString randomPart() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return part;
}

}  // namespace

StagingFile::StagingFile(int fd, QString path) : fd_(fd), path_(std::move(path)) {}

StagingFile::~StagingFile() {
    closeDescriptor();
}

std::unique_ptr<StagingFile> StagingFile::create(const QString& target, const QString& suffix, int* error) {
    const QFileInfo info(target);
    // A file that is replaced keeps its mode; a new one is its owner's alone.
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &existing) == 0 &&
                          S_ISREG(existing.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = info.absolutePath() + u"/."_qs + info.fileName() + u'.' + randomPart() + suffix;
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            *error = errno;
            return nullptr;
        }
        if ((replaces && ::fchmod(fd, existing.st_mode & 07777) != 0) ||
            ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            *error = errno;
            ::close(fd);
            ::unlink(QFile::encodeName(path).constData());
            return nullptr;
        }
        std::unique_ptr<StagingFile> file(new StagingFile(fd, path));
        file->QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return file;
    }
    *error = EEXIST;
    return nullptr;
}

qint64 StagingFile::readData(char*, qint64) {
    return -1;
}

qint64 StagingFile::writeData(const char* data, qint64 size) {
    if (failure_ != 0 || fd_ < 0) {
        if (failure_ == 0) failure_ = EBADF;
        return -1;
    }
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that stores nothing more: the device is full (0) or refused it.
            failure_ = n < 0 ? errno : ENOSPC;
            setErrorString(QString::fromLocal8Bit(std::strerror(failure_)));
            return -1;
        }
        done += n;
    }
    return done;
}

bool StagingFile::sync() {
    if (failure_ != 0) return false;
    if (fd_ < 0) {
        failure_ = EBADF;
        return false;
    }
    if (::fsync(fd_) != 0) {
        failure_ = errno;
        return false;
    }
    return true;
}

bool StagingFile::moveOnto(const QString& target) {
    if (!sync()) return false;
    if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0) {
        failure_ = errno;
        return false;
    }
    path_.clear();
    closeDescriptor();
    if (const int error = SyncFolder(QFileInfo(target).absolutePath()); error != 0) failure_ = error;
    return failure_ == 0;
}

void StagingFile::removeFile() {
    if (!path_.isEmpty()) ::unlink(QFile::encodeName(path_).constData());
    path_.clear();
    closeDescriptor();
}

void StagingFile::closeDescriptor() {
    if (isOpen()) QIODevice::close();
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && failure_ == 0) failure_ = errno;
        fd_ = -1;
    }
}

int SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    // Some file systems cannot flush a folder; that is no failure of the write.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    ::close(fd);
    return error;
}

}  // namespace jinlv
