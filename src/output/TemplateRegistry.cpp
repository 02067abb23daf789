/*
 * Reads and edits the report-template registry: numbering kinds come from SysFzBh and each kind's
 * templates from SysFzDjPrint, ordered by XH so that the first row is the default. AddTemplate
 * appends a row at the next free position, DeleteTemplate removes one position, and
 * MakeDefaultTemplate renumbers a whole kind. The writes that check or move numbers run inside one
 * transaction each and keep (QZ, XH) free of duplicates.
 */
#include "output/TemplateRegistry.h"

#include <QFileInfo>

#include "store/Database.h"

namespace jinlv {

// Kinds with LB 0 are left out; the text columns are trimmed.
QVector<TemplateKind> ListTemplateKinds(const Database& db) {
    QVector<TemplateKind> kinds;
    for (const Row& r : db.query(u"SELECT LB, BHMC, QZ FROM SysFzBh WHERE LB <> 0 ORDER BY LB, BHMC, QZ"_qs))
        kinds.append({static_cast<int>(r.integer(u"LB"_qs)), r.trimmed(u"BHMC"_qs), r.trimmed(u"QZ"_qs)});
    return kinds;
}

QVector<TemplateEntry> ListTemplates(const Database& db, const QString& kind) {
    QVector<TemplateEntry> entries;
    for (const Row& r :
         db.query(u"SELECT QZ, XH, PrintSM, PrintName FROM SysFzDjPrint WHERE QZ = ? ORDER BY XH"_qs, {kind}))
        entries.append({r.trimmed(u"QZ"_qs), static_cast<int>(r.integer(u"XH"_qs)), r.trimmed(u"PrintSM"_qs),
                        r.trimmed(u"PrintName"_qs)});
    return entries;
}

// Because ListTemplates orders by XH, the first entry has the lowest XH; an empty list gives a
// null QString.
QString DefaultTemplateName(const Database& db, const QString& kind) {
    const auto entries = ListTemplates(db, kind);
    return entries.isEmpty() ? QString() : entries.first().PrintName;
}

AddTemplateOutcome AddTemplate(Database& db, const QString& kind, const QString& description,
                               const QString& file) {
    // Both refusals are decided before the database is touched; when the name and the file are
    // both blank, the result is NoName.
    if (description.trimmed().isEmpty()) return AddTemplateOutcome::NoName;
    if (file.trimmed().isEmpty()) return AddTemplateOutcome::NoFile;
    // Only the last path component is stored and compared, so "dir/rpt.html" is registered as
    // "rpt.html".
    const QString name = QFileInfo(file.trimmed()).fileName();
    // Stays AlreadyRegistered when the lambda returns early at the duplicate check.
    AddTemplateOutcome outcome = AddTemplateOutcome::AlreadyRegistered;
    db.transaction([&] {
        if (db.queryOne(u"SELECT 1 FROM SysFzDjPrint WHERE QZ = ? AND PrintName = ?"_qs, {kind, name}))
            return;
        // The next position after the listed ones; after a deletion that number may still be taken.
        const qint64 count =
            db.scalar(u"SELECT COUNT(*) FROM SysFzDjPrint WHERE QZ = ?"_qs, {kind}).toLongLong();
        qint64 xh = count + 1;
        // Example: rows with XH 2 and 3 give a count of 2, so xh is 3; 3 is taken, so MAX(XH)+1 =
        // 4 is used.
        if (db.queryOne(u"SELECT 1 FROM SysFzDjPrint WHERE QZ = ? AND XH = ?"_qs, {kind, xh}))
            xh = db.scalar(u"SELECT MAX(XH) FROM SysFzDjPrint WHERE QZ = ?"_qs, {kind}).toLongLong() + 1;
        db.exec(u"INSERT INTO SysFzDjPrint (QZ, XH, PrintSM, PrintName) VALUES (?, ?, ?, ?)"_qs,
                {kind, xh, description.trimmed(), name});
        outcome = AddTemplateOutcome::Added;
    });
    return outcome;
}

// Only the two refusals carry text.
QString AddTemplateMessage(AddTemplateOutcome outcome) {
    switch (outcome) {
        case AddTemplateOutcome::NoName:
            return u"请先输入报表名称"_qs;
        case AddTemplateOutcome::NoFile:
            return u"请先选择名称"_qs;
        default:
            return {};
    }
}

// The remaining numbers keep their gap; AddTemplate and MakeDefaultTemplate cope with gaps.
void DeleteTemplate(Database& db, const QString& kind, int xh) {
    db.exec(u"DELETE FROM SysFzDjPrint WHERE QZ = ? AND XH = ?"_qs, {kind, xh});
}

void MakeDefaultTemplate(Database& db, const QString& kind, const QVector<TemplateEntry>& listed, int chosen,
                         const QString& description) {
    // An index outside the list changes nothing.
    if (chosen < 0 || chosen >= listed.size()) return;
    db.transaction([&] {
        // Park every order number out of the way first, so that the unique (QZ, XH) never sees two rows at
        // once.
        db.exec(u"UPDATE SysFzDjPrint SET XH = -1 - XH WHERE QZ = ? AND XH >= 0"_qs, {kind});
        for (int i = 0; i < listed.size(); ++i) {
            // The listed XH must still match the table. A listed row that has since been deleted
            // matches nothing, and its update changes no row.
            const int parked = -1 - listed[i].XH;
            if (i == chosen)
                db.exec(u"UPDATE SysFzDjPrint SET XH = 0, PrintSM = ? WHERE QZ = ? AND XH = ?"_qs,
                        {description.trimmed(), kind, parked});
            else
                db.exec(u"UPDATE SysFzDjPrint SET XH = ? WHERE QZ = ? AND XH = ?"_qs, {i + 1, kind, parked});
        }
        // A row that was not listed (added meanwhile elsewhere) goes after the listed ones.
        const RowSet rest =
            db.query(u"SELECT XH FROM SysFzDjPrint WHERE QZ = ? AND XH < 0 ORDER BY XH DESC"_qs, {kind});
        // Any row still negative was not in the list. XH DESC takes -1 first, which keeps their
        // old order, and they are numbered from listed.size()+1.
        int next = listed.size() + 1;
        for (const Row& r : rest)
            db.exec(u"UPDATE SysFzDjPrint SET XH = ? WHERE QZ = ? AND XH = ?"_qs,
                    {next++, kind, r.integer(u"XH"_qs)});
    });
}

}  // namespace jinlv
