#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "store/Outcome.h"

namespace jinlv::test {

// The text of a PDF as pdftotext lays it out, exactly as extracted (no folding of any kind).
QString PdfText(const QString& pdfPath);

// The bytes of a file (empty when it cannot be read).
QByteArray FileBytes(const QString& path);

// A folder on a device with no room left: a small tmpfs filled up when the tests run as the superuser; the
// device /dev/full otherwise (targets are then /dev/full itself). Holds one existing file, `existing`, whose
// bytes must survive a failed write.
class FullDevice {
public:
    FullDevice();
    ~FullDevice();
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;
    bool isFolder() const { return mounted_; }
    // Where a file named `name` is written on the full device.
    QString target(const QString& name) const;
    QString existing() const;
    static QByteArray existingBytes() { return QByteArrayLiteral("the file as it was"); }
    // Files in the folder other than the filler and `existing`: what a failed write left behind.
    QStringList leftovers() const;

private:
    QString folder_;
    bool mounted_ = false;
};

// A tmpfs of the given size mounted on a new folder for the test's life (the tests run as the superuser in
// CI); mounted() is false for an ordinary user, who may not mount (the caller skips its case saying so); as
// the superuser a refused mount fails the test.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    QString path(const QString& name) const { return folder_ + u'/' + name; }
    // Every name in the folder, hidden ones included.
    QStringList names() const;

private:
    QString folder_;
    bool mounted_ = false;
};

// A device to aim a writer at: as the superuser a node of its own in `folder` (the same device as
// /dev/<name>), so that a writer that wrongly replaced it with a file harms only the test's folder; otherwise
// /dev/<name> itself, which only the superuser could replace. `name` is "full" or "null".
QString DeviceNode(const QString& folder, const QString& name);

// One way the program writes a file, as a case of a table: writes a file of its kind to the path given.
struct WriteCase {
    const char* name;
    QString extension;
    std::function<Outcome(const QString&)> write;
};

// Each writer, on a full device, is refused with the target and the reason, leaves no file and leaves an
// existing file as it was.
void ExpectFullDeviceRefused(const std::vector<WriteCase>& writers);
// Each writer, whose output is larger than 16 KB and smaller than 256 KB: onto a 16 KB disk it is refused
// with the disk-full message naming the target, leaves no file and leaves an existing target as it was;
// onto a 256 KB disk it writes its file and leaves nothing else. Skipped (with a message) where no disk can
// be mounted.
void ExpectShortWritesRefused(const std::vector<WriteCase>& writers);
// Each writer refuses the open database, its companions, another database of the folder and a database
// remembered before it exists, a link to the database, a device, a FIFO and a link to a plain file; the
// database's bytes (after a checkpoint) stay as they were.
void ExpectDatabaseFilesRefused(const std::vector<WriteCase>& writers);

}  // namespace jinlv::test
