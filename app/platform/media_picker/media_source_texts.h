#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The source sheet's texts, written here in the app's ten languages.
class MediaSourceTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static QString title(const FFLocalizations& l = FFLocalizations::of());
    static QString photoGallery(const FFLocalizations& l = FFLocalizations::of());
    static QString camera(const FFLocalizations& l = FFLocalizations::of());

    // The same, in the app's current language, for the sheet's view.
    Q_INVOKABLE QString titleText() const { return title(); }
    Q_INVOKABLE QString photoGalleryText() const { return photoGallery(); }
    Q_INVOKABLE QString cameraText() const { return camera(); }
};
