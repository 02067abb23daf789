#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

namespace jinlv {

// What a report window shows and what the printer, the preview and the exporters take: row 0 holds the column
// captions, rows 1 … rowCount() − 1 the data. Column widths are in twips; a column 50 twips wide or less is
// hidden (neither printed nor exported to a spreadsheet). Subtotal and total rows carry their background
// colours.
//
// Cell texts are packed one string per row, so that a report of 100,000 rows × 20 columns stays small.
class ReportTable {
public:
    static constexpr int kHiddenWidth = 50;
    static constexpr int kDefaultColumnWidth = 1000;
    static constexpr int kDefaultRowHeight = 270;
    static inline const QColor kSubtotalBackground = QColor(192, 255, 255);
    static inline const QColor kTotalBackground = QColor(255, 255, 192);

    ReportTable() = default;
    ReportTable(int rows, int columns) { resize(rows, columns); }

    // Sets the number of rows and columns; new cells are empty, cells beyond the new size are dropped.
    void resize(int rows, int columns);
    void setColumnCount(int columns) { resize(rowCount(), columns); }
    int rowCount() const { return rows_.size(); }
    int columnCount() const { return columns_; }

    // Appends one row (missing texts are empty, extra ones ignored) and returns its index.
    int appendRow(const QStringList& texts, const QColor& background = {});
    void reserveRows(int rows) { rows_.reserve(rows); }

    QString text(int row, int column) const { return textView(row, column).toString(); }
    QStringView textView(int row, int column) const;
    void setText(int row, int column, const QString& text);
    QStringList rowTexts(int row) const;

    // Column captions are the texts of row 0.
    void setCaptions(const QStringList& captions);

    int columnWidth(int column) const { return widths_.value(column, kDefaultColumnWidth); }
    void setColumnWidth(int column, int twips);
    bool isColumnHidden(int column) const { return columnWidth(column) <= kHiddenWidth; }
    QVector<int> visibleColumns() const;

    Qt::Alignment columnAlignment(int column) const { return alignments_.value(column, Qt::AlignLeft); }
    void setColumnAlignment(int column, Qt::Alignment alignment);

    // Invalid colour: the row has no background of its own.
    QColor rowBackground(int row) const { return row < rows_.size() ? rows_[row].background : QColor(); }
    void setRowBackground(int row, const QColor& colour);

    // The height of every row in twips; printing uses it as the row pitch, whatever the font.
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int twips) { rowHeight_ = twips; }

    // The grid font; it is used for printing too. Starts as "宋体" 9 point.
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    static QFont DefaultFont();

    QString title;     // the page title
    QString subtitle;  // printed above the table

private:
    struct RowData {
        QString chars;          // every cell's text, one after the other
        QVector<quint32> ends;  // where each cell's text ends in chars
        QColor background;
    };
    static RowData packRow(const QStringList& texts, int columns);

    int columns_ = 0;
    QVector<RowData> rows_;
    QVector<int> widths_;
    QVector<Qt::Alignment> alignments_;
    int rowHeight_ = kDefaultRowHeight;
    QFont font_ = DefaultFont();
};

}  // namespace jinlv
