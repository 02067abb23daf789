#include "store/SqliteFileCheck.h"

#include <QFile>
#include <QFileInfo>

namespace jinlv {

namespace {

constexpr int kHeaderSize = 100;

quint32 bigEndian(const QByteArray& bytes, int offset, int length) {
    quint32 v = 0;
    for (int i = 0; i < length; ++i) v = (v << 8) | static_cast<quint8>(bytes[offset + i]);
    return v;
}

}  // namespace

SqliteFileState InspectSqliteFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return SqliteFileState::Missing;
    if (info.isDir()) return SqliteFileState::Folder;
    if (info.size() == 0) return SqliteFileState::Empty;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return SqliteFileState::Database;  // left to the open, which tells why
    const QByteArray header = f.read(kHeaderSize + 8);
    if (header.size() < kHeaderSize || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return SqliteFileState::NotSqlite;
    quint32 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return SqliteFileState::NotSqlite;
    // The page count in the header is valid when written by the same change as the change counter.
    const quint32 changeCounter = bigEndian(header, 24, 4);
    const quint32 pageCount = bigEndian(header, 28, 4);
    const quint32 validFor = bigEndian(header, 92, 4);
    if (info.size() < static_cast<qint64>(pageSize)) return SqliteFileState::Truncated;
    if (pageCount > 0 && validFor == changeCounter &&
        info.size() < static_cast<qint64>(pageCount) * static_cast<qint64>(pageSize))
        return SqliteFileState::Truncated;
    // The first page holds the schema table: a leaf page without cells is an empty schema. A log beside the
    // file may still hold the schema, so then the file counts as a database.
    const bool schemaEmpty = header.size() >= kHeaderSize + 5 &&
                             static_cast<quint8>(header[kHeaderSize]) == 0x0D &&
                             bigEndian(header, kHeaderSize + 3, 2) == 0;
    const QFileInfo wal(path + u"-wal"_qs);
    const QFileInfo journal(path + u"-journal"_qs);
    if (schemaEmpty && !(wal.exists() && wal.size() > 0) && !(journal.exists() && journal.size() > 0))
        return SqliteFileState::TableLess;
    return SqliteFileState::Database;
}

bool IsUnfinishedDatabase(const QString& path) {
    const SqliteFileState state = InspectSqliteFile(path);
    return state == SqliteFileState::Empty || state == SqliteFileState::TableLess;
}

}  // namespace jinlv
