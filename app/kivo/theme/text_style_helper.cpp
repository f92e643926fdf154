/*
 * Builds a restyled copy of a text style from a set of optional changes. The map form, called from
 * QML, turns the keys it knows into a TextStyleOverride and hands that to the struct form, which
 * does the merging. Neither form alters the base style or keeps state between calls.
 */
#include "kivo/theme/text_style_helper.h"

KivoTextStyle TextStyleHelper::override(const KivoTextStyle& base, const TextStyleOverride& change) {
    KivoTextStyle result = change.font ? *change.font : base;
    const KivoTextStyle& carried = base;  // colour, size, weight and italic always fall back to the base
    result.color = change.color.value_or(carried.color);
    if (change.fontSize) {
        result.font.setPixelSize(qRound(*change.fontSize));
    } else {
        // A QFont holds its size either in pixels or in points, and pixelSize() is -1 when it was
        // set in points, so the base size is carried over in the unit it was given in.
        if (carried.font.pixelSize() > 0) result.font.setPixelSize(carried.font.pixelSize());
        else result.font.setPointSizeF(carried.font.pointSizeF());
    }
    result.font.setWeight(QFont::Weight(change.fontWeight.value_or(carried.font.weight())));
    result.font.setItalic(change.italic.value_or(carried.font.italic()));
    if (change.letterSpacing) result.font.setLetterSpacing(QFont::AbsoluteSpacing, *change.letterSpacing);
    if (change.lineHeight) result.lineHeight = *change.lineHeight;
    if (change.underline) result.font.setUnderline(*change.underline);
    if (change.lineThrough) result.font.setStrikeOut(*change.lineThrough);
    return result;
}

KivoTextStyle TextStyleHelper::override(const KivoTextStyle& base, const QVariantMap& change) const {
    TextStyleOverride o;
    if (change.contains(QStringLiteral("font")))
        o.font = change.value(QStringLiteral("font")).value<KivoTextStyle>();
    if (change.contains(QStringLiteral("color"))) o.color = change.value(QStringLiteral("color")).value<QColor>();
    if (change.contains(QStringLiteral("fontSize"))) o.fontSize = change.value(QStringLiteral("fontSize")).toReal();
    if (change.contains(QStringLiteral("fontWeight"))) o.fontWeight = change.value(QStringLiteral("fontWeight")).toInt();
    // A text other than "italic" sets the flag to false rather than leaving it empty, so "normal"
    // turns an italic base upright.
    if (change.contains(QStringLiteral("fontStyle")))
        o.italic = change.value(QStringLiteral("fontStyle")).toString() == QLatin1String("italic");
    if (change.contains(QStringLiteral("letterSpacing")))
        o.letterSpacing = change.value(QStringLiteral("letterSpacing")).toReal();
    if (change.contains(QStringLiteral("lineHeight"))) o.lineHeight = change.value(QStringLiteral("lineHeight")).toReal();
    if (change.contains(QStringLiteral("decoration"))) {
        const QString d = change.value(QStringLiteral("decoration")).toString();
        // Both flags are set whatever the text says: "none" clears the underline and strike-out of
        // the starting style, and "underline" also clears a strike-out.
        o.underline = d == QLatin1String("underline");
        o.lineThrough = d == QLatin1String("lineThrough");
    }
    return override(base, o);
}
