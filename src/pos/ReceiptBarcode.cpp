/*
 * Turns text into Code 128 bar rectangles with zint, scaled into a given area. Any step that fails
 * returns an empty list.
 */
#include "pos/ReceiptBarcode.h"

#include <zint.h>

#include <memory>

namespace jinlv {

QVector<QRectF> Code128Bars(const QString& text, const QRectF& area) {
    QVector<QRectF> bars;
    const QByteArray data = text.toUtf8();
    if (data.isEmpty()) return bars;
    // The deleter frees the symbol on every return path.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) return bars;
    symbol->symbology = BARCODE_CODE128;
    symbol->show_hrt = 0;
    symbol->input_mode = UNICODE_MODE;
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                        data.size()) >= ZINT_ERROR)
        return bars;
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector) return bars;
    const zint_vector* v = symbol->vector;
    if (v->width <= 0 || v->height <= 0) return bars;
    // zint's vector units are stretched to fit the area. For example, a symbol 90 units wide drawn
    // into 45 mm gives 0.5 mm per unit.
    const double sx = area.width() / v->width;
    const double sy = area.height() / v->height;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        bars.append(QRectF(area.x() + r->x * sx, area.y() + r->y * sy, r->width * sx, r->height * sy));
    return bars;
}

}  // namespace jinlv
