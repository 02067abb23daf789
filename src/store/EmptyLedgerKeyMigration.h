#pragma once

namespace jinlv {

class Database;

// Schema version 3: key texts made only of blanks become the empty text, once, in an older database.
// Builds before it stored an empty colour, size, batch, reference, warehouse, goods code or packing of a
// document line as a single blank on some paths and as the empty text on others, so one item could hold two
// ledger rows. In the document line tables and the movement journal every such text becomes ''; in the
// ledgers whose unique key holds these fields (Kc_Kczz, Kc_Sljezz, Kc_Fxzz, Kc_Sgzz) the rows that then
// share a key are first merged into one: quantities and amounts summed, a unit cost recomputed from the
// summed amount and quantity (0 when the quantity is 0), the purchase price (Kc_Sljezz.JHDJ) the highest.
// Runs inside the upgrade's transaction on the open connection; portable SQL.
void NormaliseEmptyLedgerKeys(Database& db);

}  // namespace jinlv
