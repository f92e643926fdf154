#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/common/typed_amount/typed_amount_form.h"

// What the forms of a money goal (a savings goal, a debt, a challenge) share: the
// title, the currency (the app state's chosen one), the amount (the app state's
// amountText), the target date with the date picker's rules, the checks before a save,
// the columns it writes, and the save that keeps the page open with everything entered
// when its write fails. Each form adds its own fields, texts and write.
class GoalFormState : public QObject, public TypedAmountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the money goal forms")
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY fieldsChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    // What the amount field starts with (an edit page's stored amount).
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString targetDateText READ targetDateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime pickerInitialDate READ pickerInitialDate NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit GoalFormState(QObject* parent = nullptr);

    QString titleText() const { return titleText_; }
    void setTitleText(const QString& text);
    QString titleError() const { return titleError_; }
    QString amountError() const { return amountError_; }
    QString currencyCode() const;
    QString currencySymbol() const;
    QString targetDateText() const;
    // The day the date picker opens on.
    virtual QDateTime pickerInitialDate() const = 0;
    bool saving() const { return saving_; }
    std::optional<QDateTime> selectedTargetDate() const { return selectedDate_; }
    // The picked day, else the form's fallback.
    std::optional<QDateTime> targetDate() const { return selectedDate_ ? selectedDate_ : fallbackTargetDate(); }

    // The columns a save writes: title, target amount, target date and currency.
    virtual QJsonObject goalColumns() const;

    // The amount field's plain text on every change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The date picker closed: a day (month 1 to 12), or year 0 when cancelled.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when the goal was written and the page closed. A failed write keeps the
    // page open with everything entered and the app's message.
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

signals:
    void fieldsChanged();
    void errorsChanged();
    void savingChanged();

protected:
    // Writes the goal; throws when the write failed. False: not written, but nothing
    // failed either (the page stays open as it is).
    virtual QCoro::Task<bool> write() = 0;
    // The log tag of a failed save.
    virtual QString logTag() const = 0;
    // The catalogue key of the form's "Title must not be empty!".
    virtual QString titleRequiredKey() const = 0;
    // The message of a missing amount; "greater than 0" unless the form has its own.
    virtual QString amountNeededText() const;
    // Whether the amount takes part in this save (a form may hide it).
    virtual bool amountChecked() const { return true; }
    // The form's own checks after title and amount; they show their own messages.
    virtual bool validateMore() { return true; }
    // The target date shown and written while none was picked.
    virtual std::optional<QDateTime> fallbackTargetDate() const = 0;
    // A cancel of the picker sets the selected date to this.
    virtual std::optional<QDateTime> dateAfterCancel() const = 0;
    void setSelectedTargetDate(std::optional<QDateTime> date);
    // The edit pages: the stored title and amount into the fields, and on opening the
    // stored currency into the app state and the stored amount as typed.
    void showStoredGoal(const std::optional<QString>& title, std::optional<double> amount);
    void startFromStored(const std::optional<QString>& code, const std::optional<QString>& symbol,
                         std::optional<double> amount);
    // Where an edit page's picker opens: the picked day, else the stored one, but
    // today (the first day offered) for a target already past.
    QDateTime pickerDayOverStored(const std::optional<QDateTime>& stored) const;
    bool validate();

private:
    QString titleText_;
    QString titleError_;
    QString amountError_;
    std::optional<QDateTime> selectedDate_;
    std::optional<QDateTime> pickedDate_;
    bool saving_ = false;
};
