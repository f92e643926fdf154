#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The assistant dialogs' texts written in code, for QML, in a named language so that
// bindings follow a change of language.
class AssistantDialogTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString moodPlaceholder(const QString& languageCode) const;
    Q_INVOKABLE QString responseTonePlaceholder(const QString& languageCode) const;
    Q_INVOKABLE QString close(const QString& languageCode) const;
};
