#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// What the create and edit pages of savings goals and of debts (a debt is a one-off
// goal of paying an amount off) share: the goal's type (one-off or
// recurring), title, currency (the app state's chosen one), amount, and the target
// date of a one-off goal or the recurrence of a recurring one; the save checks, and
// the columns a save writes for the type. Each page adds its opening, its date
// picker's rules and its write.
class SavingsGoalFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings goal pages' states")
    Q_PROPERTY(QString goalType READ goalType NOTIFY typeChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY fieldsChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    // What the amount field starts with (the edit page's stored amount).
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString recurrence READ recurrence WRITE chooseRecurrence NOTIFY fieldsChanged)
    Q_PROPERTY(QString targetDateText READ targetDateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime pickerInitialDate READ pickerInitialDate NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit SavingsGoalFormState(QObject* parent = nullptr);

    QString goalType() const { return goalType_; }
    bool isRecurring() const { return goalType_ == u"recurring"; }
    QString titleText() const { return titleText_; }
    void setTitleText(const QString& text);
    QString titleError() const { return titleError_; }
    QString amountFieldValue() const { return amountFieldValue_; }
    QString amountError() const { return amountError_; }
    QString currencyCode() const;
    QString currencySymbol() const;
    QString recurrence() const { return recurrence_; }
    void chooseRecurrence(const QString& recurrence);
    QString targetDateText() const;
    // The day the date picker opens on; the picker offers today to 1 January 2050.
    virtual QDateTime pickerInitialDate() const = 0;
    bool saving() const { return saving_; }
    std::optional<QDateTime> selectedTargetDate() const { return selectedDate_; }

    // The amount field's plain text on every change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The date picker closed: a day (month 1 to 12), or year 0 when cancelled.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when the goal was written and the page closed. A failed write keeps the
    // page open with everything entered and the app's message.
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

    // The columns a save writes: title, amount and currency, then the target date of
    // a one-off goal or the recurrence of a recurring one.
    QJsonObject goalColumns() const;

signals:
    void typeChanged();
    void fieldsChanged();
    void errorsChanged();
    void savingChanged();

protected:
    // Writes the goal; throws when the write failed.
    virtual QCoro::Task<void> write() = 0;
    // The catalogue key of the empty title's message.
    virtual QString titleRequiredKey() const { return QStringLiteral("mooqbq50"); }
    // The target date shown and written while none was picked.
    virtual std::optional<QDateTime> fallbackTargetDate() const = 0;
    // A cancel of the picker sets the selected date to this (create: now once nothing was picked).
    virtual std::optional<QDateTime> dateAfterCancel() const = 0;
    void setGoalType(const QString& type);
    void setAmountFieldValue(const QString& value);
    // The typed amount as the page (not the user) sets it; the app state's amountText follows.
    void setTypedAmount(const QString& text);
    void setSelectedTargetDate(std::optional<QDateTime> date);
    // The edit pages: the stored title and amount into the fields, and on opening the
    // stored currency into the app state and the stored amount as typed.
    void showStoredGoal(const std::optional<QString>& title, std::optional<double> amount);
    void startFromStored(const std::optional<QString>& code, const std::optional<QString>& symbol,
                         std::optional<double> amount);

    QString recurrence_;

private:
    bool validate();

    QString goalType_ = QStringLiteral("one-off");
    QString titleText_;
    QString titleError_;
    QString amountFieldValue_;
    QString typedAmount_ = QStringLiteral("0");
    QString amountError_;
    std::optional<QDateTime> selectedDate_;
    std::optional<QDateTime> pickedDate_;
    bool saving_ = false;
};
