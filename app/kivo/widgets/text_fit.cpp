#include "kivo/widgets/text_fit.h"

#include <QFontMetricsF>
#include <algorithm>

qreal TextFit::textWidth(const QString& text, const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

int TextFit::fittingPixelSize(const QString& text, const QFont& font, qreal maxWidth, int minPixelSize) {
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
    if (maxWidth <= 0 || size <= minPixelSize) return size;
    const qreal fullWidth = textWidth(text, font);
    if (fullWidth <= maxWidth) return size;

    // A text's width grows about in proportion to its size: start the search from that
    // guess rather than stepping down from the full size, so a shrink costs two or three
    // measurements (a totals strip shrinks at every keystroke of a search).
    QFont probe = font;
    const auto fits = [&](int pixelSize) {
        probe.setPixelSize(pixelSize);
        return textWidth(text, probe) <= maxWidth;
    };
    int guess = std::clamp(int(size * maxWidth / fullWidth), minPixelSize, size - 1);
    if (fits(guess)) {
        while (guess + 1 < size && fits(guess + 1)) ++guess;
        return guess;
    }
    for (--guess; guess > minPixelSize; --guess)
        if (fits(guess)) return guess;
    return minPixelSize;
}
