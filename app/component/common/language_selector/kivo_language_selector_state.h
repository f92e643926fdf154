#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The drop-down that picks the app's language: which languages it offers, in which
// order, which one is selected, and what a pick reports. It keeps no state of its own
// beyond its settings; the selected language comes from the caller each time.
class KivoLanguageSelectorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList languages READ languages WRITE setLanguages NOTIFY languagesChanged)
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY currentLanguageChanged)
    // Rows of the menu, in menu order: {"isoCode": ..., "name": ..., "fontFamily": ...}
    // (the face of the name's script).
    Q_PROPERTY(QVariantList entries READ entries NOTIFY languagesChanged)
    // Row of the current language, -1 when it is empty or not offered.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
public:
    explicit KivoLanguageSelectorState(QObject* parent = nullptr);

    QStringList languages() const { return languages_; }
    void setLanguages(const QStringList& languages);
    QString currentLanguage() const { return currentLanguage_; }
    void setCurrentLanguage(const QString& languageCode);
    QVariantList entries() const { return entries_; }
    int currentIndex() const;

    // The user picked a row; an empty pick does nothing.
    Q_INVOKABLE void pick(const QString& languageCode);

signals:
    void languagesChanged();
    void currentLanguageChanged();
    void currentIndexChanged();
    void changed(const QString& languageCode);

private:
    QStringList languages_;
    QString currentLanguage_;
    QVariantList entries_;
};
