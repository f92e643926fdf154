#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>
#include "component/wallet/due_date_picker/due_date_picker_model.h"

// The card on which the user picks a credit card's monthly due day from a wheel of 31
// rows: 1st to 30th, then "Last day", which stands for 31 (the last day of any month).
class DueDatePickerWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectedDayChanged)
    Q_PROPERTY(QStringList rows READ rows NOTIFY rowsChanged)
public:
    static constexpr int kLastDay = 31;

    explicit DueDatePickerWidgetState(QObject* parent = nullptr);

    int selectedDay() const { return selectedDay_; }
    // The wheel came to rest on a row (its day number).
    void setSelectedDay(int day);
    QStringList rows() const;

    // Opening: the day shown first, 1 when none (or out of range).
    Q_INVOKABLE void open(const QVariant& initialDay);
    // Confirm: hands over the selected day, waits for the caller, then asks to close.
    Q_INVOKABLE QCoro::QmlTask confirmTask();
    QCoro::Task<void> confirm();

    // A caller in C++ that waits on its own work; QML callers take daySelected.
    std::function<QCoro::Task<void>(int)> onDaySelected;

signals:
    void selectedDayChanged();
    void rowsChanged();
    void daySelected(int day);
    void closeRequested();

private:
    int selectedDay_ = 1;
    PageModel<DueDatePickerModel> _model;
};
