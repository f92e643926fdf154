#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "backend/supabase/database/tables/input.h"

// The streak calendar's state: the month of the app state's calendar month (the one
// the spending calendar shows and moves too), Monday first, with a coin on each day of
// it that has an entry of the rows its page read. The calendar loads nothing: its page
// owns this model, reads the month's rows whenever the month changes and hands them in;
// until they arrive, the rows of the month shown before stay (and, lying outside the
// new month, give no coins).
class StreakCalendarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its page")
    Q_PROPERTY(QString monthName READ monthName NOTIFY changed)
    Q_PROPERTY(QString yearText READ yearText NOTIFY changed)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels NOTIFY changed)
    // Per cell: dayNumber, inMonth, coin, today.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)

public:
    explicit StreakCalendarModel(QObject* parent = nullptr);

    QString monthName() const;
    QString yearText() const;
    QStringList weekdayLabels() const;
    QVariantList cells() const;

    void setInputs(QList<InputRow> inputs);

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void thisMonth();

signals:
    void changed();

private:
    void moveMonth(const QDateTime& month);

    QList<InputRow> inputs_;
};
