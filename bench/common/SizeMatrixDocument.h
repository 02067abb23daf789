#pragma once

#include <QString>

namespace jinlv {
class Database;
class SizeGroupTables;
class SizeMatrix;
}  // namespace jinlv

namespace jinlv::bench {

// A small shop for the line-grid cases, made once per program: the delivered database with 100 goods.
Database& SizeMatrixShop();
const SizeGroupTables& SizeMatrixShopSizes();
// Fills a set-up matrix with 500 rows of 10 sizes each (quantities 1–3), priced from the parameters.
void FillFiveHundredRows(SizeMatrix& matrix);
inline const QString kBenchDocument = QStringLiteral("XS9000001");

}  // namespace jinlv::bench
