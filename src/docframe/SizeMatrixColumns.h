#pragma once

namespace jinlv {

// The columns of the size-matrix line grid. Column k is described by the column settings row LM = k of the
// document kind; column 0 and the last column are the grid's own.
namespace MatrixColumn {
enum : int {
    Category = 0,  // the goods category of a row filled from the goods list
    Code = 1,      // SPBH
    Name = 2,
    Unit = 3,
    Colour = 4,          // SPYS
    FirstSize = 5,       // size slot 1
    LastNamedSize = 28,  // size slot 24
    CatchAllSize = 29,   // size slot 25, "另计"
    Quantity = 30,       // the row's quantity, SJSL
    Price = 31,          // DJ: before tax, after discount
    TaxRate = 32,        // SAV, percent
    TaxedPrice = 33,     // HSDJ
    Discount = 34,       // ZK, percent; 0 counts as 100
    ListPrice = 35,      // before discount, before tax
    Amount = 36,         // JE
    Tax = 37,            // SE
    Total = 38,          // JSHJ
    Allowance = 39,      // ZRJE
    Batch = 40,          // SPPC
    Packing = 41,        // BZFS
    Spare = 42,          // the goods picker's location
    Warehouse = 43,      // HWMC
    Reference = 44,      // ZYDH
    CostPrice = 45,      // CBDJ
    CostAmount = 46,     // CBJE
    ColourGroup = 47,    // the goods' colour group, hidden
    Count = 48,
};
}  // namespace MatrixColumn

inline constexpr int kSizeSlots = 25;

inline constexpr int SizeColumnOfSlot(int slot) {
    return MatrixColumn::FirstSize + slot - 1;
}
inline constexpr int SlotOfSizeColumn(int column) {
    return column - MatrixColumn::FirstSize + 1;
}
inline constexpr bool IsSizeColumn(int column) {
    return column >= MatrixColumn::FirstSize && column <= MatrixColumn::CatchAllSize;
}
inline constexpr bool IsPriceColumn(int column) {
    return column >= MatrixColumn::Price && column <= MatrixColumn::ListPrice;
}

}  // namespace jinlv
