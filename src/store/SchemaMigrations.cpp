#include "store/SchemaMigrations.h"

#include <QDir>

#include "store/BackupWriter.h"
#include "store/Database.h"
#include "store/EmptyLedgerKeyMigration.h"
#include "store/PrintTemplateTable.h"
#include "store/RowVersionsNotNull.h"
#include "store/SchemaVersion.h"

namespace jinlv {

namespace {

// The steps from the first recorded version on. A step's function lives in a file of its own named for what
// it does.
constexpr SchemaMigration kSteps[] = {
    {1, "记录数据库版本", nullptr},
    {2, "行版本不为空", MakeRowVersionsNotNull},
    {3, "空白的帐本关键字统一为空文本", NormaliseEmptyLedgerKeys},
    {4, "打印模板存入数据库", CreatePrintTemplateTable, "SysPrintTemplate"},
};

int lastVersionOf(std::span<const SchemaMigration> steps) {
    return steps.empty() ? 1 : steps.back().version;
}

DbError newerDatabase(int found, int known) {
    return DbError(
        DbError::Kind::ForeignDatabase,
        u"数据库的版本是 %1，本程序只能打开版本 %2 及以前的数据库。请使用新版的程序。"_qs.arg(found).arg(
            known));
}

// Keeps two copies that open the same older database at once from upgrading it twice: the second waits for
// the first and then finds the new version.
void serialiseUpgrades(Database& db) {
    if (db.engine() == Engine::Postgres) db.exec(u"SELECT pg_advisory_xact_lock(7305310514)"_qs);
}

}  // namespace

std::span<const SchemaMigration> SchemaMigrations() {
    return kSteps;
}

QStringList TablesAddedAfter(int version) {
    QStringList tables;
    for (const SchemaMigration& step : kSteps)
        if (step.version > version && step.addsTable) tables << QString::fromUtf8(step.addsTable);
    return tables;
}

QString SchemaUpgrade::notice() const {
    QString text = u"数据库已从版本 %1 升级到版本 %2。"_qs.arg(fromVersion).arg(toVersion);
    if (!backupFile.isEmpty())
        text += u"升级前的数据已备份到：%1"_qs.arg(QDir::toNativeSeparators(backupFile));
    return text;
}

SchemaUpgrade UpgradeSchema(Database& db, const QString& dataDir) {
    return UpgradeSchema(db, dataDir, SchemaMigrations());
}

SchemaUpgrade UpgradeSchema(Database& db, const QString& dataDir, std::span<const SchemaMigration> steps) {
    const int target = lastVersionOf(steps);
    SchemaUpgrade result;
    result.fromVersion = result.toVersion = ReadSchemaVersion(db);
    if (result.fromVersion > target) throw newerDatabase(result.fromVersion, target);
    if (result.fromVersion == target) return result;

    BackupWriter backup(db);
    const Outcome written = backup.writeToFolder(dataDir, u"升级前"_qs);
    if (written) {
        result.backupFile = backup.file();
    } else if (db.engine() == Engine::Sqlite) {
        // A file database is never changed without a copy to go back to.
        throw DbError(DbError::Kind::ReadOnly,
                      u"升级数据库前不能备份，数据库没有改变：\n"_qs + written.text());
    }

    db.transaction([&] {
        serialiseUpgrades(db);
        // Read again inside the transaction: another copy may have upgraded it meanwhile.
        const int found = ReadSchemaVersion(db);
        if (found > target) throw newerDatabase(found, target);
        result.fromVersion = found;
        for (const SchemaMigration& step : steps)
            if (step.version > found && step.apply) step.apply(db);
        if (found < target) WriteSchemaVersion(db, target);
        result.toVersion = target;
    });
    if (!result.upgraded()) result.backupFile.clear();
    return result;
}

}  // namespace jinlv
