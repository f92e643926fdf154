#pragma once

#include <QHash>
#include <QLocale>
#include <QString>

class WidgetStoreSnapshot;

// Every text a widget draws, in the language the app uses. The string tables live in
// folders named by the ten language codes the app writes under "widget_language"
// ("en", "es", ..., "zh_Hans", "zh_Hant"). A text comes from the app's chosen folder
// when it names one of the ten and has the key; else from the device language's folder
// (English when the device language has none); else it is the key itself.
class WidgetTexts {
public:
    WidgetTexts(const WidgetStoreSnapshot& store, const QLocale& device);

    QString localizedWidgetString(const QString& key) const;
    // The text used as a format: "%1" (and "%2") filled in order.
    QString format(const QString& key, const QString& first) const;
    QString format(const QString& key, const QString& first, const QString& second) const;

    // The folder whose texts come first: the app's choice, or the device's language.
    QString languageCode() const { return chosenCode_; }

    // The folder of a device language; English when none of the ten matches.
    static QString deviceLanguageCode(const QLocale& device);
    // The texts the system resolves itself (gallery entries of the control, intent and
    // parameter titles) follow the device language alone.
    static QString deviceText(const QString& key, const QLocale& device);
    static const QStringList& languageCodes();

private:
    using Table = QHash<QString, QString>;
    const Table* device_;
    const Table* chosen_;
    QString chosenCode_;
};
