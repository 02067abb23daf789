/*
 * Decides where a template's text comes from. On a PostgreSQL database (SharesTemplates),
 * SysPrintTemplate, keyed by file name, is read before the local file. When the table has no row,
 * ReadTemplate seeds it with a file that parses. SaveSharedTemplate overwrites the row with
 * checked text, and ShareTemplateFile reads a file and passes it on. Database errors become
 * operator warnings and a fall back to the file; they are not thrown to the caller.
 */
#include "output/TemplateSource.h"

#include <QFile>
#include <QFileInfo>

#include "output/TemplateRenderer.h"
#include "store/Database.h"
#include "store/Notice.h"

namespace jinlv {

namespace {

// No row gives nullopt; a row found is returned as its text, even when that is empty.
std::optional<QString> storedText(const Database& db, const QString& name) {
    const auto row = db.queryOne(u"SELECT TemplateText FROM SysPrintTemplate WHERE PrintName = ?"_qs, {name});
    if (!row) return std::nullopt;
    return row->value(0).toString();
}

QString tableOrigin(const QString& name) {
    return u"数据库中的报表模板 %1"_qs.arg(name);
}

}  // namespace

// Only PostgreSQL shares templates; every other engine uses the files.
bool SharesTemplates(const Database& db) {
    return db.engine() == Engine::Postgres;
}

std::optional<TemplateSource> ReadTemplate(Database& db, const QString& templatePath) {
    const QString path = QFileInfo(templatePath).absoluteFilePath();
    // The table is keyed by the bare file name, so files of the same name in different folders
    // share one row.
    const QString name = QFileInfo(path).fileName();
    const bool shared = SharesTemplates(db);
    if (shared) {
        try {
            if (auto text = storedText(db, name)) return TemplateSource{*text, tableOrigin(name)};
        } catch (const DbError& e) {
            notify(NoticeIcon::Warning,
                   u"不能从数据库读取报表模板，改用本机的报表文件：%1\n%2"_qs.arg(path, e.fullText()));
        }
    }
    if (!QFileInfo(path).isFile()) {
        notify(NoticeIcon::Warning, u"找不到报表文件：%1"_qs.arg(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        notify(NoticeIcon::Warning, u"无法读取报表文件：%1\n%2"_qs.arg(path, file.errorString()));
        return std::nullopt;
    }
    TemplateSource source{QString::fromUtf8(file.readAll()), path};
    // Without sharing, or when the file does not parse, the file's text is returned unstored, so
    // broken text never enters the table here.
    if (!shared || !RenderMustache(source.text, {})) return source;
    // The first PC that prints through a template puts its file into the table; from then on every PC reads
    // the same text. Another PC's row stored meanwhile stays, and is the one printed.
    try {
        db.transaction([&] {
            // DO NOTHING keeps a row another PC stored first, and the re-read below returns that
            // row.
            db.exec(
                u"INSERT INTO SysPrintTemplate (PrintName, TemplateText) VALUES (?, ?) "
                "ON CONFLICT (PrintName) DO NOTHING"_qs,
                {name, source.text});
        });
        // If the re-read finds no row, the local file's text is used.
        if (auto text = storedText(db, name)) return TemplateSource{*text, tableOrigin(name)};
    } catch (const DbError& e) {
        notify(NoticeIcon::Warning,
               u"报表模板没有存入数据库，本次使用本机的报表文件：%1\n%2"_qs.arg(path, e.fullText()));
    }
    return source;
}

Outcome SaveSharedTemplate(Database& db, const QString& fileName, const QString& text) {
    if (!SharesTemplates(db)) return Outcome::done();
    // Stored under the bare file name, the same key ReadTemplate looks up.
    const QString name = QFileInfo(fileName).fileName();
    QString error;
    // The syntax check comes before the write, so text that does not parse is refused and the row
    // already there stays.
    if (!RenderMustache(text, {}, &error))
        return Outcome::refused(u"报表文件有误，没有存入数据库：%1\n%2"_qs.arg(name, error),
                                NoticeIcon::Warning);
    try {
        db.transaction([&] {
            // Unlike ReadTemplate's insert, this one replaces the row already there.
            db.exec(
                u"INSERT INTO SysPrintTemplate (PrintName, TemplateText) VALUES (?, ?) "
                "ON CONFLICT (PrintName) DO UPDATE SET TemplateText = excluded.TemplateText"_qs,
                {name, text});
        });
    } catch (const DbError& e) {
        return Outcome::refused(u"报表模板没有存入数据库：%1\n%2"_qs.arg(name, e.fullText()),
                                NoticeIcon::Warning);
    }
    return Outcome::done();
}

Outcome ShareTemplateFile(Database& db, const QString& filePath) {
    if (!SharesTemplates(db)) return Outcome::done();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::refused(u"无法读取报表文件：%1\n%2"_qs.arg(filePath, file.errorString()),
                                NoticeIcon::Warning);
    // The file's path supplies the row's name.
    return SaveSharedTemplate(db, filePath, QString::fromUtf8(file.readAll()));
}

}  // namespace jinlv
