#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "kivo/internationalization/ff_localizations.h"

class QQmlEngine;
class QJSEngine;

// The app's current language: what every screen reads its texts from. The root app
// sets it at start-up and on a language change; views bind to languageCode so that
// their texts follow a change.
class LocalizationsScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageCodeChanged)
public:
    static LocalizationsScope& instance();
    static LocalizationsScope* create(QQmlEngine*, QJSEngine*);

    const FFLocalizations& localizations() const { return localizations_; }
    QString languageCode() const { return localizations_.languageCode(); }
    void setLocale(const AppLocale& locale);

    // Switches every text to the language at once and stores the choice without
    // waiting for the write.
    Q_INVOKABLE void setAppLanguage(const QString& languageCode);

    Q_INVOKABLE QString getText(const QString& key) const { return localizations_.getText(key); }
    // Takes {enText: ..., esText: ..., ...}; a missing member gives "".
    Q_INVOKABLE QString getVariableText(const QVariantMap& texts) const;

signals:
    void languageCodeChanged();

private:
    LocalizationsScope() = default;
    FFLocalizations localizations_{FFLocalizations::createLocale(QStringLiteral("en"))};
};
