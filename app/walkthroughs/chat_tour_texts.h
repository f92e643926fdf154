#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The chat tour's and the question chips' texts written in code, for QML, in a named
// language so that bindings follow a change of language.
class ChatTourTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString typeTitle(const QString& languageCode) const;
    Q_INVOKABLE QString typeText(const QString& languageCode) const;
    Q_INVOKABLE QString exampleCoffee(const QString& languageCode) const;
    Q_INVOKABLE QString exampleShopping(const QString& languageCode) const;
    Q_INVOKABLE QString exampleSalary(const QString& languageCode) const;
    Q_INVOKABLE QString recurringQuestion(const QString& languageCode) const;
    Q_INVOKABLE QString capabilityQuestion(const QString& languageCode) const;
};
