#pragma once

#include <QStringList>

#include "store/StartOptions.h"

namespace jinlv::cli {

// print KIND NUMBER --pdf FILE: renders a document or record through its kind's default template into a PDF
// file.
int PrintToPdf(const QStringList& args, const StartOptions& options);

}  // namespace jinlv::cli
