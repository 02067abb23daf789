/*
 * Reads and writes the counter's settings rows in XSPOS_Sysxx, each found by its SYSID. Text rows
 * use the fixed id list from textIds, and width, length and the receipt destination use their own
 * ids. read scans every row once and keeps only the known ids; save does all its updates and
 * inserts inside one db.transaction call.
 */
#include "pos/CounterSettings.h"

#include "store/Database.h"

namespace jinlv {

QStringList CounterSettings::textIds() {
    // Both read and save depend on this order, which maps each id to an index in texts.
    return {u"标题"_qs,    u"分店名称"_qs, u"分店地址"_qs, u"分店电话"_qs, u"问候语"_qs,
            u"结束语1"_qs, u"结束语2"_qs,  u"结束语3"_qs,  u"结束语4"_qs};
}

CounterSettings CounterSettings::read(const Database& db) {
    CounterSettings s;
    const QStringList ids = textIds();
    // texts is filled with null strings first, so rows that are missing stay null and the indexes
    // still line up with ids.
    for (int i = 0; i < ids.size(); ++i) s.texts << QString();
    for (const Row& r : db.query(u"SELECT SYSID, SYSVAL, SYSTEXT FROM XSPOS_Sysxx"_qs)) {
        // Ids are compared after trimming, so a padded SYSID still matches.
        const QString id = r.trimmed(u"SYSID"_qs);
        const int i = ids.indexOf(id);
        if (i >= 0) s.texts[i] = r.text(u"SYSTEXT"_qs);
        if (id == u"打印宽度"_qs) s.width = QString::number(r.integer(u"SYSVAL"_qs));
        if (id == u"打印长度"_qs) s.length = QString::number(r.integer(u"SYSVAL"_qs));
        if (id == ReceiptDestination::rowId()) {
            s.destination.pdfFolder = r.integer(u"SYSVAL"_qs) == 1;
            s.destination.printerName = r.trimmed(u"SYSTEXT"_qs);
        }
    }
    return s;
}

void CounterSettings::save(Database& db, const QStringList& texts, qint64 width, qint64 length,
                           const ReceiptDestination& destination) {
    const QStringList ids = textIds();
    db.transaction([&] {
        // When texts is shorter than the id list, only the first ids are updated; extra texts are
        // ignored.
        for (int i = 0; i < ids.size() && i < texts.size(); ++i) {
            const QString text = texts[i].trimmed().isEmpty() ? u" "_qs : texts[i];
            db.exec(u"UPDATE XSPOS_Sysxx SET SYSTEXT = ? WHERE SYSID = ?"_qs, {text, ids[i]});
        }
        const std::pair<QString, qint64> numbers[] = {{u"打印宽度"_qs, width}, {u"打印长度"_qs, length}};
        for (const auto& [id, value] : numbers) {
            // A nonzero update count means the row exists. Otherwise one is inserted with the next
            // ID after the largest, e.g. 13 after 12, or 1 in an empty table.
            if (db.exec(u"UPDATE XSPOS_Sysxx SET SYSVAL = ? WHERE SYSID = ?"_qs, {value, id}) > 0) continue;
            db.exec(
                u"INSERT INTO XSPOS_Sysxx (SYSID, ID, SYSVAL, SYSTEXT) "
                u"SELECT ?, COALESCE(MAX(ID), 0) + 1, ?, ' ' FROM XSPOS_Sysxx"_qs,
                {id, value});
        }
        const QString printer =
            destination.printerName.trimmed().isEmpty() ? u" "_qs : destination.printerName;
        const qint64 pdf = destination.pdfFolder ? 1 : 0;
        // An insert happens only when no row matched and the destination differs from a
        // default-constructed one.
        if (db.exec(u"UPDATE XSPOS_Sysxx SET SYSVAL = ?, SYSTEXT = ? WHERE SYSID = ?"_qs,
                    {pdf, printer, ReceiptDestination::rowId()}) == 0 &&
            destination != ReceiptDestination{})
            db.exec(
                u"INSERT INTO XSPOS_Sysxx (SYSID, ID, SYSVAL, SYSTEXT) "
                u"SELECT ?, COALESCE(MAX(ID), 0) + 1, ?, ? FROM XSPOS_Sysxx"_qs,
                {ReceiptDestination::rowId(), pdf, printer});
    });
}

}  // namespace jinlv
