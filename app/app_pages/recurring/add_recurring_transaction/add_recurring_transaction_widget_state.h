#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/recurring/add_recurring_transaction/add_recurring_transaction_model.h"
#include "app_pages/recurring/recurring_form/recurring_form_state.h"

// The page that adds a recurring definition to the current wallet, in the signed-in
// user's name, with the device's time zone; next date tomorrow at this time, every
// month, until the user says otherwise.
class AddRecurringTransactionWidgetState : public RecurringFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route's "timeZone": a zone of the time-zone database, anything else is UTC.
    Q_PROPERTY(QString timeZone READ timeZone WRITE setTimeZone NOTIFY timeZoneChanged)
public:
    explicit AddRecurringTransactionWidgetState(QObject* parent = nullptr);

    QString timeZone() const { return timeZone_; }
    void setTimeZone(const QString& zone);
    QString storedTimeZone() const;

    void start() override;

signals:
    void timeZoneChanged();

protected:
    RecurringFormModel& formModel() const override { return *_model; }
    QString itemErrorKey() const override { return QStringLiteral("0nu9gyp1"); }  // Item must not be empty!
    QCoro::Task<void> write(QJsonObject columns) override;

private:
    QCoro::Task<void> loadAndSelectFirstCategory();

    QString timeZone_;
    PageModel<AddRecurringTransactionModel> _model;
};
