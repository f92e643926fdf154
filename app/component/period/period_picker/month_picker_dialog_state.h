#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "component/period/period_picker/month_picker_bounds.h"

// The month picker: the twelve months of a year, paged by year without limit; months
// outside the bounds are shown but cannot be picked.
class MonthPickerDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showMonthPickerDialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY yearChanged)
    Q_PROPERTY(QString yearLabel READ yearLabel NOTIFY yearChanged)
    // The shown year's twelve cells: {label, selected, current, allowed}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY yearChanged)
public:
    MonthPickerDialogState(QDate selectedMonth, MonthPickerBounds bounds, QDate today, QObject* parent = nullptr);

    QString title() const;
    int shownYear() const { return _year; }
    QString yearLabel() const;
    QVariantList cells() const;

    // Cell 0 to 11 of the shown year.
    Q_INVOKABLE QString monthLabel(int index) const;
    Q_INVOKABLE bool isSelected(int index) const;
    Q_INVOKABLE bool isCurrent(int index) const;
    Q_INVOKABLE bool _allowed(int index) const { return bounds_.allows(cellDate(index)); }
    Q_INVOKABLE void _page(int delta);
    // Closes with the 1st of the month, when allowed.
    Q_INVOKABLE void pick(int index);
    // Enter: the month the picker opened on, when allowed.
    Q_INVOKABLE void pickSelected();

signals:
    void yearChanged();
    void picked(QDate month);

private:
    QDate cellDate(int index) const { return QDate(_year, index + 1, 1); }

    QDate selected_;
    MonthPickerBounds bounds_;
    QDate today_;
    int _year;
};
