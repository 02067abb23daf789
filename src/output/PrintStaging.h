#pragma once

#include <QString>
#include <optional>

#include "store/RowSet.h"

namespace jinlv {

class Database;
class SizeGroupTables;

// The print staging rows of a goods document, built in memory (printing writes nothing to the database): one
// row per grid line (FLH) with its quantities laid out by size slot in SPGG1 … SPGG25, the size list in BZFS
// and the document total in words in DX, plus the goods' PartName, PartUnit and SPLB. The columns are those
// of the old staging table SysPrintTemp (DH, FLH, SPBH, SL, JS, SJSL, DJ, JE, HSDJ, SAV, SE, JSHJ, ZK, ZRJE,
// HWMC, SPYS, SPPC, ZYDH, SPGG1 … SPGG25, BZFS, DX), so templates read them as the document's lines.
//
// kind: "XS", "XT" (Xs_xsd / Xs_xsdmx) or "JH", "JT" (Cg_Jhd / Cg_Jhdmx); nothing for another kind. The rows
// are read in one read transaction (or the caller's transaction), ordered by FLH.
std::optional<RowSet> PrintStagingRows(const Database& db, const SizeGroupTables& sizes, const QString& kind,
                                       const QString& number);

// Whether the kind is a goods document that prints through staging rows.
bool UsesPrintStaging(const QString& kind);

}  // namespace jinlv
