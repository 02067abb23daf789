/*
 * Hands the record set the kind's status field and entered value, e.g. XSZT and "0" for sales.
 */
#include "documents/EnteredDocumentGuard.h"

#include "docframe/RecordSet.h"

namespace jinlv {

void GuardEnteredDocuments(RecordSet& records, DocumentKind kind) {
    const DocumentKindInfo& k = KindInfo(kind);
    records.setEnteredStatus(k.statusField, k.enteredValue);
}

}  // namespace jinlv
