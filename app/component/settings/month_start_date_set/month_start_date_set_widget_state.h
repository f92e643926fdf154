#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/settings/month_start_date_set/month_start_date_set_model.h"

// The month start dialog: a wheel of the days 1 to 28 on which the user's budget month
// begins, started on the profile's month_start, and Confirm, which writes the chosen day
// to the profile and closes the dialog. A profile that could not be read shows why and
// keeps Confirm off, so day 1 never overwrites the stored day unseen; a failed write
// shows why and lets the user try again.
class MonthStartDateSetWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showMonthStartDialog")
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged)
    Q_PROPERTY(int chosenDay READ chosenDay NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
public:
    static constexpr int kLastDay = 28;

    explicit MonthStartDateSetWidgetState(QObject* parent = nullptr);
    ~MonthStartDateSetWidgetState() override;

    // The wheel exists once the stored day is known.
    bool ready() const { return ready_; }
    bool saving() const { return saving_; }
    bool canConfirm() const { return ready_ && !saving_; }
    int chosenDay() const { return chosenDay_; }
    QString errorText() const { return errorText_; }

    QCoro::Task<void> _loadCurrentDay();
    // The wheel stopped on the entry at `index` (0 is day 1).
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE QCoro::QmlTask saveTask() { return _save(); }
    QCoro::Task<void> _save();

    // A stored month_start as the wheel takes it: 1 to 28, 1 for none.
    static int clampedDay(std::optional<qint64> stored);

signals:
    void stateChanged();

private:
    std::shared_ptr<MonthStartDateSetModel> model_;
    bool ready_ = false;
    bool saving_ = false;
    int chosenDay_ = 1;
    QString errorText_;
};

// Opens the dialog and completes when it closes.
QCoro::Task<void> showMonthStartDialog();
