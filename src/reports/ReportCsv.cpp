/*
 * Turns a report grid into CSV over its visible columns only. Every row is written, including the
 * caption row. The text is encoded as UTF-8, and WriteReportCsv passes the bytes to FileWriter.
 */
#include "reports/ReportCsv.h"

#include "output/ReportTable.h"
#include "store/FileWriter.h"

namespace jinlv {

namespace {
QString field(const QString& text) {
    // A field is quoted only when it holds a comma, a quote or a line break. Inner quotes are
    // doubled, so a"b becomes "a""b".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_qs, u"\"\""_qs);
    return u'"' + quoted + u'"';
}
}  // namespace

QByteArray ReportCsv(const ReportTable& table) {
    const QVector<int> columns = table.visibleColumns();
    QString out;
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int i = 0; i < columns.size(); ++i) {
            if (i) out += u',';
            out += field(table.text(r, columns[i]));
        }
        // Each row ends with a single "\n", and the last row is terminated too.
        out += u'\n';
    }
    return out.toUtf8();
}

Outcome WriteReportCsv(const ReportTable& table, const QString& path) {
    return FileWriter::write(path, ReportCsv(table));
}

}  // namespace jinlv
