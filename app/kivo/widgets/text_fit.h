#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Measures one-line texts for controls that shrink their text to fit.
class TextFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Width of the text laid out on one line in that font.
    Q_INVOKABLE static qreal textWidth(const QString& text, const QFont& font);
    // The largest pixel size, from the font's own down to minPixelSize in steps of 1,
    // at which the text fits maxWidth; minPixelSize when none does (the text is then cut).
    Q_INVOKABLE static int fittingPixelSize(const QString& text, const QFont& font, qreal maxWidth,
                                            int minPixelSize);
};
