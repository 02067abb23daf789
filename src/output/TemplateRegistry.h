#pragma once

#include <QString>
#include <QVector>

namespace jinlv {

class Database;

// A registered report template (SysFzDjPrint): the lowest XH of a kind is its default.
struct TemplateEntry {
    QString QZ;
    int XH = 0;
    QString PrintSM;
    QString PrintName;
};

// A numbering kind (SysFzBh) as the template registry lists it.
struct TemplateKind {
    int LB = 0;
    QString BHMC;
    QString QZ;
};

// The kinds whose LB is not 0, ordered by LB, BHMC, QZ.
QVector<TemplateKind> ListTemplateKinds(const Database& db);
// The templates of a kind ordered by XH.
QVector<TemplateEntry> ListTemplates(const Database& db, const QString& kind);
// The file name of the kind's default template; empty when the kind has none.
QString DefaultTemplateName(const Database& db, const QString& kind);

enum class AddTemplateOutcome { Added, NoName, NoFile, AlreadyRegistered };
// Registers a template as the last of its kind. A name or file that is empty is refused; a file already
// registered for the kind adds nothing. The file is stored by its name alone.
AddTemplateOutcome AddTemplate(Database& db, const QString& kind, const QString& description,
                               const QString& file);
// The message of a refusal (empty for Added and AlreadyRegistered, which say nothing).
QString AddTemplateMessage(AddTemplateOutcome outcome);

void DeleteTemplate(Database& db, const QString& kind, int xh);

// Makes the listed template at `chosen` the default: it gets XH 0 and the description given, every other
// template of the list its position in the list (1, 2, …). One transaction.
void MakeDefaultTemplate(Database& db, const QString& kind, const QVector<TemplateEntry>& listed, int chosen,
                         const QString& description);

}  // namespace jinlv
