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

// One way the program writes a file, as a case of a table: writes a file of its kind to the path given.
struct WriteCase {
    const char* name;
    QString extension;
    std::function<Outcome(const QString&)> write;
};

// Each writer, on a full device, is refused with the target and the reason, leaves no file and leaves an
// existing file as it was.
void ExpectFullDeviceRefused(const std::vector<WriteCase>& writers);
// Each writer refuses the open database, its companions, another database of the folder and a database
// remembered before it exists; the database's bytes stay as they were.
void ExpectDatabaseFilesRefused(const std::vector<WriteCase>& writers);

}  // namespace jinlv::test
