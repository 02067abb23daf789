#pragma once

#include <QString>
#include <optional>

namespace jinlv {

// What a template is given to print: a table, its key field and the key of the one record; a list print has
// no key and prints every row. Tables and fields come only from the fixed list below, never from typed text.
struct PrintSelection {
    QString table;
    QString keyField;
    QString keyValue;

    bool isList() const { return keyField.isEmpty(); }
    bool operator==(const PrintSelection&) const = default;
};

// The selection of one record of a print kind: "XS"/"XT" (Xs_xsd.XSDH), "JH"/"JT" (Cg_Jhd.JHDH),
// "SK"/"FK" (FzCw_Pzk.SYH), "SP" (BOMPM.PartNumber), "KH" (JcxxKh.KHBH), "CS" (JcxxCs.CSBH), "ZY"
// (JcxxZY.GZBH). Nothing for another kind.
std::optional<PrintSelection> SelectionForKind(const QString& kind, const QString& key);
PrintSelection VipCardSelection(const QString& card);
PrintSelection SupplierListSelection();
PrintSelection EmployeeListSelection();

// Whether the table and key field are one of the pairs above.
bool IsKnownSelection(const PrintSelection& selection);

// The caption printed at the head of a record of the table ("销售单" …); documents that share a table are
// told apart by their kind field when the record is read.
QString SelectionCaption(const PrintSelection& selection);
// The caption of a print kind ("XT" → "销退单"); empty for an unknown kind.
QString KindCaption(const QString& kind);

}  // namespace jinlv
