#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The wheel time picker's state: an hour on a 12-hour clock, minutes in steps of 30 and
// AM or PM. It starts from the app state's reminder time (today at 20:00 without one),
// and every time it shows (the first once its view is drawn, then each turn of a wheel)
// goes back to the app state's reminder time, which notifies its listeners.
class TimePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Rows of the three wheels: "01".."12", "00" and "30", AM and PM.
    Q_PROPERTY(int hourIndex READ hourIndex NOTIFY selectedTimeChanged)
    Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY selectedTimeChanged)
    Q_PROPERTY(int periodIndex READ periodIndex NOTIFY selectedTimeChanged)
    Q_PROPERTY(QStringList hourLabels READ hourLabels CONSTANT)
    Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)
public:
    explicit TimePickerState(QObject* parent = nullptr);

    static constexpr int kMinuteStep = 30;

    QDateTime selectedTime() const { return _selectedTime; }
    int hourIndex() const;
    int minuteIndex() const;
    int periodIndex() const;
    QStringList hourLabels() const;
    QStringList minuteLabels() const;

    // The view's first frame: the time shown, its minutes rounded down to the step.
    Q_INVOKABLE void shown();
    // A wheel turned: the rows of all three.
    Q_INVOKABLE void pick(int hourIndex, int minuteIndex, int periodIndex);

signals:
    void selectedTimeChanged();

private:
    void report(const QDateTime& time);

    QDateTime _selectedTime;
};
