#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

#include "component/period/week_selection_dropdown/week_selection_dropdown_model.h"

// The week chooser: a month of week rows, paged without limit; a tap on a row (those
// reaching into the neighbouring months too) makes its Monday the app's week and closes.
class WeekSelectionDropdownWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showWeekSelectionDropdown")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY monthChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY monthChanged)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY monthChanged)
public:
    WeekSelectionDropdownWidgetState(QDateTime selectedWeek, QDate today, QObject* parent = nullptr);
    ~WeekSelectionDropdownWidgetState() override;

    QString title() const;
    int shownYear() const { return model_->monthShown.year(); }
    int shownMonth() const { return model_->monthShown.month(); }
    QString monthLabel() const;

    // A week stored off its Monday's first moment (left by a step across a clock change)
    // marks no row.
    Q_INVOKABLE bool isSelectedWeek(int year, int month, int day) const;
    Q_INVOKABLE bool isToday(int year, int month, int day) const { return QDate(year, month, day) == today_; }
    Q_INVOKABLE void _shiftMonth(int delta);
    // Stores the week of that Monday through the app state and closes.
    Q_INVOKABLE void _selectWeek(int year, int month, int day);
    // Enter: the week the chooser opened on.
    Q_INVOKABLE void selectShownWeek();

signals:
    void monthChanged();

private:
    QDateTime _selectedWeek;
    QDate today_;
    std::shared_ptr<WeekSelectionDropdownModel> model_;
};

// Opens the week chooser on the selected week; completes when it closes, picked or not
// (a pick is already in the app state then).
QCoro::Task<void> showWeekSelectionDropdown(QDateTime selectedWeek);
