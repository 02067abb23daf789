#pragma once

#include <QString>

namespace jinlv {

class Database;
class SizeGroupTables;

// The print staging rows (SysPrintTemp) of a goods document: one row per grid line (FLH) with its quantities
// laid out by size slot in SPGG1 … SPGG25, the size list in BZFS and the document total in words in DX.
// Templates read them as the document's lines.
//
// kind: "XS", "XT" (Xs_xsd / Xs_xsdmx) or "JH", "JT" (Cg_Jhd / Cg_Jhdmx). Replaces the document's staging
// rows in one transaction and returns how many were written; -1 for another kind.
int FillPrintStaging(Database& db, const SizeGroupTables& sizes, const QString& kind, const QString& number);

// Removes the staging rows of a document once it has been printed.
void DeletePrintStaging(Database& db, const QString& number);

// Whether the kind is a goods document that prints through staging rows.
bool UsesPrintStaging(const QString& kind);

}  // namespace jinlv
