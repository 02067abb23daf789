#include "output/TemplatePath.h"

#include <QDir>
#include <QFile>

#include "store/FileWriter.h"

// The delivered templates live in the core library's resources; a static library keeps them only when asked.
static void initReportResources() {
    Q_INIT_RESOURCE(report);
}

namespace jinlv {

namespace {
const QString kResourceFolder = u":/report"_qs;

void ensureResources() {
    static const bool done = [] {
        initReportResources();
        return true;
    }();
    (void)done;
}
}  // namespace

QString TemplatePath(const QString& reportDir, const QString& fileName) {
    return QDir::cleanPath(reportDir) + u'/' + fileName.trimmed();
}

QStringList DefaultTemplateNames() {
    ensureResources();
    return QDir(kResourceFolder).entryList(QDir::Files, QDir::Name);
}

QString DefaultTemplateText(const QString& fileName) {
    ensureResources();
    QFile file(kResourceFolder + u'/' + fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList InstallDefaultTemplates(const QString& dataDir) {
    ensureResources();
    const QString reportDir = dataDir + u"/report"_qs;
    (void)FileWriter::makeFolder(reportDir);  // a folder that cannot be made fails each copy below
    QStringList copied;
    for (const QString& name : DefaultTemplateNames()) {
        const QString target = TemplatePath(reportDir, name);
        if (QFile::exists(target)) continue;
        QFile source(kResourceFolder + u'/' + name);
        if (source.open(QIODevice::ReadOnly) && FileWriter::write(target, source.readAll())) copied << name;
    }
    return copied;
}

}  // namespace jinlv
