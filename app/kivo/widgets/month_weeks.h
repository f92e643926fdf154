#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The weeks of a month for QML calendars, Monday first in every language: one entry per
// week, {year, month, day} of its Monday and `days`, the seven days Monday to Sunday as
// {year, month, day} (month 1 to 12). Plain numbers, so no time zone shifts a day on its
// way into JavaScript.
class MonthWeeks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList weeksOf(int year, int month) const;
    // The narrow weekday names ("EEEEE"), Monday to Sunday, in the language.
    Q_INVOKABLE QStringList weekdayLabels(const QString& languageCode) const;
};
