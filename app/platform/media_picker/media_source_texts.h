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

    // The same for the sheet's view; taking the language makes its bindings follow a change.
    Q_INVOKABLE QString titleText(const QString& languageCode) const { return title(in(languageCode)); }
    Q_INVOKABLE QString photoGalleryText(const QString& languageCode) const { return photoGallery(in(languageCode)); }
    Q_INVOKABLE QString cameraText(const QString& languageCode) const { return camera(in(languageCode)); }

private:
    static FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
};
