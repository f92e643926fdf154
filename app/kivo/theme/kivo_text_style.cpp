#include "kivo/theme/kivo_text_style.h"

QFont KivoTextStyle::interFont(int pixelSize, int weight) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    return font;
}

KivoTextStyle KivoTextStyle::withoutColor() const {
    KivoTextStyle copy = *this;
    copy.color = QColor();
    return copy;
}
