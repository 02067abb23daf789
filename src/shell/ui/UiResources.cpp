#include "shell/ui/UiResources.h"

#include <QDir>
#include <QFile>

#include "store/FileWriter.h"
#include "store/InstalledFiles.h"

static void initIconsResource() {
    Q_INIT_RESOURCE(icons);
}

namespace jinlv {

void InitUiResources() {
    static const bool done = (initIconsResource(), true);
    (void)done;
}

namespace {
// Writes the guide into `dir` unless an identical copy is there already; true when the copy is in place.
bool placeGuide(const QString& dir, const QByteArray& content, QString* path) {
    if (!FileWriter::makeFolder(dir)) return false;
    *path = QDir(dir).filePath(u"index.html"_qs);
    QFile existing(*path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return true;
    existing.close();
    return FileWriter::write(*path, content).ok();
}
}  // namespace

QUrl UserGuideUrl(const QString& dataDir) {
    // An installed program opens the guide where it was installed.
    if (const QString installed = InstalledFile(u"help/index.html"_qs); !installed.isEmpty())
        return QUrl::fromLocalFile(installed);
    InitUiResources();
    QFile source(u":/help/index.html"_qs);
    if (!source.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = source.readAll();
    QString path;
    if (!dataDir.isEmpty() && placeGuide(QDir(dataDir).filePath(u"help"_qs), content, &path))
        return QUrl::fromLocalFile(path);
    if (placeGuide(QDir::temp().filePath(u"jinlv-help"_qs), content, &path)) return QUrl::fromLocalFile(path);
    return {};
}

}  // namespace jinlv
