#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A date as display text in a named language, for QML bindings: the locale's own
// pattern for a named skeleton (DateText.format("yMMMM", day, LocalizationsScope.languageCode)
// reads "December 2026" in English and "2026年12月" in Japanese). Passing the language
// in makes the binding follow a change of language.
class DateText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString format(const QString& skeleton, const QDate& date, const QString& languageCode) const;
};
