#pragma once

#include <QString>
#include <memory>

#include "store/Outcome.h"

class QIODevice;
class QSaveFile;

namespace jinlv {

// Every file the program writes goes through here. The content goes into a new file beside the target, which
// replaces the target only when everything was written and flushed to disk: a failed write (a full disk, a
// folder that went away) leaves no new file and leaves an existing file as it was. Database files are never
// targets (see DatabaseFileConflict).
//
// Either write through device() (open(), then commit()), or, for a library that writes a file by name,
// let it write stagingPath() (openStaging(), then commit()). Without commit() nothing reaches the target.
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

    // The whole file at once.
    static Outcome write(const QString& target, const QByteArray& content);

private:
    Outcome checkTarget() const;
    Outcome failure(const QString& reason) const;

    QString target_;
    std::unique_ptr<QSaveFile> file_;
    QString stagingPath_;
};

}  // namespace jinlv
