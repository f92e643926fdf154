#include "kivo/widgets/text_fit.h"

#include <QFontMetricsF>

qreal TextFit::textWidth(const QString& text, const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

int TextFit::fittingPixelSize(const QString& text, const QFont& font, qreal maxWidth, int minPixelSize) {
    int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
    if (maxWidth <= 0) return size;
    QFont probe = font;
    for (; size > minPixelSize; --size) {
        probe.setPixelSize(size);
        if (textWidth(text, probe) <= maxWidth) return size;
    }
    return minPixelSize;
}
