#pragma once

#include <QString>
#include <memory>

#include "store/Outcome.h"

class QIODevice;

namespace jinlv {

class StagingFile;

// Every file the program writes goes through here. The content goes into a staging file beside the target
// (".<name>.XXXXXX.part", readable by its owner only, or with the mode of the file it replaces), which
// replaces the target only when every byte was accepted by the device and flushed to disk: a failed write (a
// full disk, a folder that went away) leaves no new file and leaves an existing file as it was. Database
// files are never targets (see DatabaseFileConflict), nor are devices, FIFOs and symbolic links: the file
// that replaces them would no longer be what they were.
//
// Either write through device() (open(), then commit()), or, for a library that writes a file by name,
// let it write stagingPath() (openStaging(), then commit() once the library said it finished). Without
// commit() nothing reaches the target. The device counts what the disk accepted: a write that stored fewer
// bytes than asked, or none, fails the commit, whatever the caller did with the write's result.
class FileWriter {
public:
    explicit FileWriter(QString target);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    const QString& target() const { return target_; }

    Outcome open();
    QIODevice& device();

    Outcome openStaging();
    const QString& stagingPath() const { return stagingPath_; }

    // Puts the written file in place; refused with the reason when anything failed.
    Outcome commit();
    // Drops what was written.
    void discard();

    // The refusal of a write that failed with the system's error number (a full disk is told as such).
    Outcome failure(int error) const;
    // The refusal of a write a library or program reported failed, with its own words.
    Outcome failure(const QString& reason) const;

    // The whole file at once.
    static Outcome write(const QString& target, const QByteArray& content);
    // Writes the bytes to the program's standard output, refusing a database file behind it; every byte
    // must be accepted (a full disk or a closed pipe is a failure).
    static Outcome writeStandardOutput(const QByteArray& content);

    // Creates a folder and the folders above it that are missing, readable by their owner only; an
    // existing folder keeps its permissions.
    static Outcome makeFolder(const QString& path);

    // The suffix of staging files, which a start of the program removes when no writer holds them.
    static QString stagingSuffix();

private:
    Outcome checkTarget() const;

    QString target_;
    std::unique_ptr<StagingFile> staging_;
    QString stagingPath_;
};

// "磁盘已满，文件没有保存：<file>".
QString DiskFullText(const QString& file);
// Whether a system error number means the disk or the user's quota is full.
bool IsDiskFullError(int error);

}  // namespace jinlv
