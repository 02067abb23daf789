#include "output/ReportExport.h"

#include <xlsxwriter.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "output/ReportTable.h"
#include "store/DatabaseFiles.h"
#include "store/FileWriter.h"

namespace jinlv {

namespace {

// "1,234.50" and "-12" are numbers; codes with a leading zero ("001") stay text, as the operator typed them.
// Thousands separators must stand every three digits. Written out by hand: it runs for every cell of large
// reports.
bool plainNumber(QStringView text, double* value) {
    const qsizetype n = text.size();
    if (n == 0 || n > 24) return false;
    char digits[32];
    int used = 0;
    qsizetype i = 0;
    if (text[0] == u'-') digits[used++] = '-', ++i;
    const qsizetype intStart = i;
    int groupLength = 0;
    bool grouped = false;
    for (; i < n && text[i] != u'.'; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u',') {
            if (groupLength == 0 || (grouped && groupLength != 3) || (!grouped && groupLength > 3))
                return false;
            grouped = true;
            groupLength = 0;
            continue;
        }
        if (c < u'0' || c > u'9') return false;
        digits[used++] = static_cast<char>(c);
        ++groupLength;
    }
    const qsizetype intDigits = used - (text[0] == u'-' ? 1 : 0);
    if (intDigits == 0 || (grouped && groupLength != 3)) return false;
    if (intDigits > 1 && text[intStart] == u'0') return false;  // a code such as 007
    if (i < n) {
        digits[used++] = '.';
        if (++i == n) return false;
        for (; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return false;
            digits[used++] = static_cast<char>(c);
        }
    }
    digits[used] = '\0';
    const auto [end, error] = std::from_chars(digits, digits + used, *value);
    return error == std::errc() && end == digits + used;
}

QString xlsxError(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

ExportResult resultOf(const Outcome& outcome) {
    return {outcome.ok(), outcome.text()};
}

}  // namespace

ExportResult ExportXlsx(const ReportTable& table, const QString& path) {
    // The library writes the workbook under a name of its own beside the target; it replaces the target only
    // when complete.
    FileWriter file(path);
    if (Outcome staged = file.openStaging(); !staged) return resultOf(staged);
    // The library keeps its row buffers in temporary files; give it a folder of its own.
    QTemporaryDir scratch;
    const QByteArray scratchPath = QFile::encodeName(scratch.path());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = scratch.isValid() ? const_cast<char*>(scratchPath.constData()) : nullptr;
    options.use_zip64 = LXW_TRUE;
    const QByteArray fileName = QFile::encodeName(file.stagingPath());
    errno = 0;
    lxw_workbook* workbook = workbook_new_opt(fileName.constData(), &options);
    if (!workbook) return resultOf(file.failure(errno != 0 ? errno : EIO));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "报表");

    const QVector<int> columns = table.visibleColumns();
    for (int i = 0; i < columns.size(); ++i)
        worksheet_set_column(sheet, i, i, std::max(table.columnWidth(columns[i]) / 120.0, 4.0), nullptr);

    lxw_error failure = LXW_NO_ERROR;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    std::vector<char> utf8(256);
    for (int r = 0; r < table.rowCount() && failure == LXW_NO_ERROR; ++r) {
        for (int i = 0; i < columns.size(); ++i) {
            const QStringView text = table.textView(r, columns[i]);
            if (text.isEmpty()) continue;
            double number = 0;
            if (r > 0 && plainNumber(text, &number)) {
                failure = worksheet_write_number(sheet, r, i, number, nullptr);
            } else {
                if (utf8.size() < static_cast<size_t>(text.size()) * 3 + 1) utf8.resize(text.size() * 3 + 1);
                char* end = toUtf8.appendToBuffer(utf8.data(), text);
                *end = '\0';
                failure = worksheet_write_string(sheet, r, i, utf8.data(), nullptr);
            }
            if (failure != LXW_NO_ERROR) break;
        }
    }
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int systemError = errno;
    if (failure != LXW_NO_ERROR) return {false, u"写入表格失败：%1"_qs.arg(xlsxError(failure))};
    if (closed != LXW_NO_ERROR) {
        // A file the library could not finish (a full disk) is told with the system's reason.
        return resultOf(systemError != 0 ? file.failure(systemError) : file.failure(xlsxError(closed)));
    }
    // The library finished the file; commit() flushes it to disk and fails when the disk did not take it.
    return resultOf(file.commit());
}

ExportResult ExportOdt(const ReportTable& table, const QString& path) {
    if (table.rowCount() == 0 || table.columnCount() == 0) return {false, u"报表没有内容，无法导出"_qs};
    // Refused targets are told before the work.
    if (const QString conflict = DatabaseFileConflict(path); !conflict.isEmpty()) return {false, conflict};
    QTextDocument document;
    document.setDefaultFont(table.font());
    QTextCursor cursor(&document);
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setBorder(0.5);
    format.setBorderCollapse(true);
    QTextTable* grid = cursor.insertTable(table.rowCount(), table.columnCount(), format);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c) {
            const QString text = table.text(r, c).trimmed();
            if (!text.isEmpty()) grid->cellAt(r, c).firstCursorPosition().insertText(text);
        }
    // The zip writer closes the device it writes to, so the document is made in memory and then written out.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&content, "odf");
    if (!writer.write(&document)) return {false, u"无法保存文件 %1"_qs.arg(path)};
    return resultOf(FileWriter::write(path, content.data()));
}

}  // namespace jinlv
