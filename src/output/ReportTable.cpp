/*
 * Keeps each row's cell texts concatenated in one QString with a cumulative end offset per column,
 * so cell c spans from ends[c − 1] (or 0) to ends[c]. packRow builds that layout, textView slices
 * it without copying, and setText splices it and shifts the later offsets. resize repacks every
 * row when the column count changes and keeps the per-column widths and alignments sized to match.
 */
#include "output/ReportTable.h"

namespace jinlv {

// ends has one entry per column even when fewer texts are given, so missing cells end where the
// previous one did: ["ab", "", "c"] packs to "abc" with ends 2, 2, 3.
ReportTable::RowData ReportTable::packRow(const QStringList& texts, int columns) {
    RowData row;
    row.ends.resize(columns);
    qsizetype length = 0;
    for (int c = 0; c < columns && c < texts.size(); ++c) length += texts[c].size();
    row.chars.reserve(length);
    for (int c = 0; c < columns; ++c) {
        if (c < texts.size()) row.chars += texts[c];
        row.ends[c] = static_cast<quint32>(row.chars.size());
    }
    return row;
}

void ReportTable::resize(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    // rowTexts reads with the old columns_, so columns_ may change only after every row is
    // repacked. The background is saved because packRow returns a row without one.
    if (columns != columns_) {
        for (int r = 0; r < rows_.size(); ++r) {
            const QColor background = rows_[r].background;
            rows_[r] = packRow(rowTexts(r), columns);
            rows_[r].background = background;
        }
        columns_ = columns;
    }
    const int old = rows_.size();
    rows_.resize(rows);
    // New rows have empty chars and all ends zero, so every cell is empty.
    for (int r = old; r < rows; ++r) rows_[r].ends.fill(0, columns_);
    // Existing widths and alignments are kept; new columns get the defaults and dropped columns
    // lose theirs.
    widths_.resize(columns_, kDefaultColumnWidth);
    alignments_.resize(columns_, Qt::AlignLeft);
}

int ReportTable::appendRow(const QStringList& texts, const QColor& background) {
    rows_.append(packRow(texts, columns_));
    rows_.last().background = background;
    return rows_.size() - 1;
}

QStringView ReportTable::textView(int row, int column) const {
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_) return {};
    const RowData& r = rows_[row];
    const quint32 begin = column == 0 ? 0 : r.ends[column - 1];
    return QStringView(r.chars).mid(begin, r.ends[column] - begin);
}

void ReportTable::setText(int row, int column, const QString& text) {
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_) return;
    RowData& r = rows_[row];
    const quint32 begin = column == 0 ? 0 : r.ends[column - 1];
    const qsizetype oldLength = r.ends[column] - begin;
    r.chars.replace(begin, oldLength, text);
    // delta may be negative. Setting column 1 of ends 2, 2, 3 to "xy" gives begin 2, old length 0
    // and delta 2, so the ends become 2, 4, 5.
    const qsizetype delta = text.size() - oldLength;
    for (int c = column; c < columns_; ++c) r.ends[c] = static_cast<quint32>(r.ends[c] + delta);
}

QStringList ReportTable::rowTexts(int row) const {
    QStringList texts;
    texts.reserve(columns_);
    for (int c = 0; c < columns_; ++c) texts << text(row, c);
    return texts;
}

void ReportTable::setCaptions(const QStringList& captions) {
    // A table without rows gets row 0 first, so captions always land in row 0.
    if (rows_.isEmpty()) resize(1, columns_);
    const QColor background = rows_[0].background;
    rows_[0] = packRow(captions, columns_);
    rows_[0].background = background;
}

void ReportTable::setColumnWidth(int column, int twips) {
    if (column >= 0 && column < columns_) widths_[column] = twips;
}

QVector<int> ReportTable::visibleColumns() const {
    QVector<int> visible;
    for (int c = 0; c < columns_; ++c)
        if (!isColumnHidden(c)) visible << c;
    return visible;
}

void ReportTable::setColumnAlignment(int column, Qt::Alignment alignment) {
    if (column >= 0 && column < columns_) alignments_[column] = alignment;
}

void ReportTable::setRowBackground(int row, const QColor& colour) {
    if (row >= 0 && row < rows_.size()) rows_[row].background = colour;
}

QFont ReportTable::DefaultFont() {
    QFont font(u"宋体"_qs);
    font.setPointSizeF(9);
    return font;
}

}  // namespace jinlv
