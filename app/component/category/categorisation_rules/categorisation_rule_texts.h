#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The memory sheet's and consent dialog's texts written in code, for QML, in a named
// language so that bindings follow a change of language.
class CategorisationRuleTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString consentTitle(const QString& languageCode) const;
    Q_INVOKABLE QString consentPrompt(const QString& languageCode) const;
    Q_INVOKABLE QString dontAskAgain(const QString& languageCode) const;
    Q_INVOKABLE QString notNow(const QString& languageCode) const;
    Q_INVOKABLE QString allow(const QString& languageCode) const;
    Q_INVOKABLE QString memoryTitle(const QString& languageCode) const;
    Q_INVOKABLE QString autoUpdateTitle(const QString& languageCode) const;
    Q_INVOKABLE QString autoUpdateSubtitle(const QString& languageCode) const;
    Q_INVOKABLE QString loadFailed(const QString& languageCode) const;
    Q_INVOKABLE QString retry(const QString& languageCode) const;
};
