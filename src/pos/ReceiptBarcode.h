#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace jinlv {

// The bars of a Code 128 bar code of `text`, scaled into `area` (millimetres or any other unit): each bar a
// rectangle inside the area, the human-readable text left out. Empty when the text cannot be encoded.
QVector<QRectF> Code128Bars(const QString& text, const QRectF& area);

}  // namespace jinlv
