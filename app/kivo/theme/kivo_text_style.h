#pragma once

#include <QColor>
#include <QFont>
#include <QtQml/qqmlregistration.h>

// A text style as pages use it: typeface, size, weight, italic, letter spacing and
// decoration (all in the font), the text colour and an optional line height (a factor
// of the font size; 0 leaves it to the font). QML binds `font` and `color` to a Text.
class KivoTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(kivoTextStyle)
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight)
    Q_PROPERTY(qreal fontSize READ fontSize)
public:
    QFont font;
    QColor color;  // invalid: no colour of its own
    qreal lineHeight = 0;

    qreal fontSize() const { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }
    bool operator==(const KivoTextStyle& other) const {
        return font == other.font && color == other.color && lineHeight == other.lineHeight;
    }

    // The Inter typeface at a pixel size and weight (100-900), upright.
    static QFont interFont(int pixelSize, int weight);
    // The same in the given typefaces, the first preferred.
    static QFont fontIn(const QStringList& families, int pixelSize, int weight);
    // The same style with its colour left unset (the control supplies one).
    KivoTextStyle withoutColor() const;
};
