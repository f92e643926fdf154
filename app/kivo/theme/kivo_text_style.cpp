/*
 * Builds upright fonts sized in pixels, and copies of a style without its colour.
 */
#include "kivo/theme/kivo_text_style.h"

QFont KivoTextStyle::interFont(int pixelSize, int weight) {
    return fontIn({QStringLiteral("Inter")}, pixelSize, weight);
}

QFont KivoTextStyle::fontIn(const QStringList& families, int pixelSize, int weight) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    // Weights between the named constants, such as 450, pass through the cast.
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    return font;
}

KivoTextStyle KivoTextStyle::withoutColor() const {
    KivoTextStyle copy = *this;
    copy.color = QColor();
    return copy;
}
