#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "kivo/theme/kivo_text_style.h"

// What a restyle may change; every field left empty keeps the base value.
struct TextStyleOverride {
    std::optional<KivoTextStyle> font;  // a style carrying the typeface to use instead
    std::optional<QColor> color;
    std::optional<qreal> fontSize;
    std::optional<int> fontWeight;
    std::optional<bool> italic;
    std::optional<qreal> letterSpacing;
    std::optional<qreal> lineHeight;
    std::optional<bool> underline;
    std::optional<bool> lineThrough;
};

// Restyles a text style. Without `font` the given fields replace the base style's;
// with `font` the result starts from `font`: colour, size, weight and italic fall back
// to the base style, letter spacing, line height and decoration to `font`'s own.
class TextStyleHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static KivoTextStyle override(const KivoTextStyle& base, const TextStyleOverride& change);

    // From QML: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600}).
    // Keys: font, color, fontSize, fontWeight, fontStyle ("italic"/"normal"),
    // letterSpacing, lineHeight, decoration ("underline", "lineThrough", "none").
    Q_INVOKABLE KivoTextStyle override(const KivoTextStyle& base, const QVariantMap& change) const;
};
