#pragma once

#include <QIODevice>
#include <QString>
#include <memory>

namespace jinlv {

// A new file beside a target that takes the target's place only when it is complete. It is created
// ".<name>.XXXXXX<suffix>" with the mode of the file it will replace, or readable and writable by its owner
// only (less what the umask takes away), and held locked while it is open, so that the clean-up at start
// (RemoveStagingLeftovers) leaves a file being written alone.
//
// As a device it counts what the disk accepted: a write that stores fewer bytes than asked is retried for
// the rest, and the first failure (a full disk) is kept; the write then reports -1 and every later one too.
// A library that writes the file by name writes path(); sync() then flushes what it wrote.
class StagingFile : public QIODevice {
public:
    ~StagingFile() override;

    // Creates the staging file for `target`; null with the system's error number in *error when it cannot.
    static std::unique_ptr<StagingFile> create(const QString& target, const QString& suffix, int* error);

    const QString& path() const { return path_; }
    // The system's error number of the first failure; 0 while every byte was accepted.
    int failure() const { return failure_; }

    // Flushes the file's content to disk; false (and failure() set) when the disk refused it.
    bool sync();
    // Renames the file onto `target` (replacing it) and flushes the folder; false with failure() set.
    bool moveOnto(const QString& target);
    // Removes the file (and nothing else); the device is closed.
    void removeFile();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    StagingFile(int fd, QString path);
    void closeDescriptor();

    int fd_ = -1;
    QString path_;
    int failure_ = 0;
};

// Flushes a folder's entries (a rename in it) to disk; the system's error number, 0 when done.
int SyncFolder(const QString& folder);

}  // namespace jinlv
