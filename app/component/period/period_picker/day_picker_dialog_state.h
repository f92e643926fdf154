#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The day picker: a month of days to tap, paged without limit. A tap on any shown day
// (those of the neighbouring months too) closes it with that day.
class DayPickerDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showDayPickerDialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY monthChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY monthChanged)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY monthChanged)
public:
    DayPickerDialogState(QDate initialDay, QDate today, QObject* parent = nullptr);

    QString title() const;
    int shownYear() const { return _month.year(); }
    int shownMonth() const { return _month.month(); }
    QString monthLabel() const;

    Q_INVOKABLE bool isSelected(int year, int month, int day) const { return QDate(year, month, day) == initialDay_; }
    Q_INVOKABLE bool isToday(int year, int month, int day) const { return QDate(year, month, day) == today_; }
    // The shown month moves by whole months, from its 1st, so 31 January leads to February.
    Q_INVOKABLE void _page(int delta);
    Q_INVOKABLE void pick(int year, int month, int day);
    // Enter: the day the picker opened on.
    Q_INVOKABLE void pickSelected() { emit picked(initialDay_); }

signals:
    void monthChanged();
    void picked(QDate day);

private:
    QDate initialDay_;
    QDate today_;
    QDate _month;  // the 1st of the month shown
};
