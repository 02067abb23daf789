#include "store/DatabaseFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace jinlv {

namespace {

const QStringList kCompanionSuffixes = {u"-wal"_qs, u"-shm"_qs, u"-journal"_qs};

QMutex protectedMutex;
QSet<QString>& protectedFiles() {
    static QSet<QString> files;
    return files;
}

// The path as the file system will resolve it: links followed, even when the file itself does not exist yet.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName());
}

bool startsAsSqlite(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The database a companion file belongs to, or the path itself.
QString baseOf(const QString& path) {
    for (const QString& suffix : kCompanionSuffixes)
        if (path.endsWith(suffix)) return path.chopped(suffix.size());
    return path;
}

// Whether the file behind `st` is one of the remembered databases or a companion of one (a hard link or
// another name for it included).
bool isProtectedFile(const struct stat& st) {
    QStringList files;
    {
        const QMutexLocker lock(&protectedMutex);
        for (const QString& base : protectedFiles()) files << DatabaseFilesOf(base);
    }
    for (const QString& file : files) {
        struct stat other {};
        if (::stat(QFile::encodeName(file).constData(), &other) == 0 && other.st_dev == st.st_dev &&
            other.st_ino == st.st_ino)
            return true;
    }
    return false;
}

QString conflictText(const QString& target) {
    return u"不能写到数据库文件上：%1"_qs.arg(QDir::toNativeSeparators(target));
}

}  // namespace

QStringList DatabaseFilesOf(const QString& path) {
    QStringList files{path};
    for (const QString& suffix : kCompanionSuffixes) files << path + suffix;
    return files;
}

void ProtectDatabaseFile(const QString& path) {
    if (path.isEmpty()) return;
    const QMutexLocker lock(&protectedMutex);
    protectedFiles().insert(resolved(path));
}

QString DatabaseFileConflict(const QString& target) {
    const QString path = resolved(target);
    const QString base = baseOf(path);
    bool registered = false;
    {
        const QMutexLocker lock(&protectedMutex);
        registered = protectedFiles().contains(base);
    }
    if (registered || (QFileInfo(base).isFile() && startsAsSqlite(base))) return conflictText(target);
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && isProtectedFile(st))
        return conflictText(target);
    return {};
}

QString DatabaseFileConflictOfDescriptor(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    // The name the file was opened under (Linux), checked as a named target is.
    const QString name = QFileInfo(u"/proc/self/fd/%1"_qs.arg(fd)).symLinkTarget();
    if (isProtectedFile(st)) return conflictText(name.isEmpty() ? u"/proc/self/fd/%1"_qs.arg(fd) : name);
    if (name.isEmpty() || !QFileInfo::exists(name)) return {};
    return DatabaseFileConflict(name);
}

}  // namespace jinlv
