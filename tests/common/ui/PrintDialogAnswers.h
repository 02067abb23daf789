#pragma once

#include <QString>

#include "ui/ModalDriver.h"

namespace jinlv::test {

// Queues the answer to the next "打印" dialog: it must offer "PDF 文件" (and "预览" when `withPreview`);
// "PDF 文件" is chosen and `pdfPath` given as the file's name.
void ExpectPrintToPdf(ModalDriver& modals, const QString& pdfPath, bool withPreview = true);
// Queues the answer to the next "打印" dialog: "预览" is pressed.
void ExpectPrintPreview(ModalDriver& modals);

// The file's first bytes are a PDF's and it holds more than its header.
::testing::AssertionResult IsPdfFile(const QString& path);

}  // namespace jinlv::test
