#pragma once

#include "documents/DocumentKind.h"

namespace jinlv {

class RecordSet;

// A document screen's record set edits and deletes a header of `kind` only while it is entered: the kind's
// status column and entered value go with every edit and delete it stores, and the state is read with the
// current row.
void GuardEnteredDocuments(RecordSet& records, DocumentKind kind);

}  // namespace jinlv
