#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "component/common/typed_amount/typed_amount_form.h"

// A save the page itself turned down once it looked at the backend: told to the user
// as its own message, not as a failed write.
class LoanSaveRefused : public std::runtime_error {
public:
    explicit LoanSaveRefused(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// What the create and edit loan pages share: the direction ("lent" or "borrowed"),
// title, counterparty, the currency (the app state's chosen one), the amount (above
// 0) and an optional due day; the checks of a save and the loan columns it writes.
// Each page adds its opening, its title rule and its write.
class LoanFormState : public QObject, public TypedAmountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the loan pages' states")
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY fieldsChanged)
    Q_PROPERTY(bool lent READ lent NOTIFY fieldsChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY fieldsChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString counterpartyText READ counterpartyText WRITE setCounterpartyText NOTIFY fieldsChanged)
    Q_PROPERTY(QString counterpartyError READ counterpartyError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY fieldsChanged)
    Q_PROPERTY(bool hasDueDate READ hasDueDate NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime pickerInitialDate READ pickerInitialDate NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit LoanFormState(QObject* parent = nullptr);

    QString direction() const { return direction_; }
    virtual void setDirection(const QString& direction);
    bool lent() const { return direction_ == u"lent"; }
    QString titleText() const { return titleText_; }
    void setTitleText(const QString& text);
    QString titleError() const { return titleError_; }
    QString counterpartyText() const { return counterpartyText_; }
    void setCounterpartyText(const QString& text);
    QString counterpartyError() const { return counterpartyError_; }
    QString currencyCode() const;
    QString currencySymbol() const;
    QString dueDateText() const;
    bool hasDueDate() const { return dueDate_.has_value(); }
    QDateTime pickerInitialDate() const;
    bool saving() const { return saving_; }

    // The amount field's plain text on every change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The date picker closed: a day (month 1 to 12), or year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE void clearDueDate();
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when written and the page closed. A failed write keeps everything entered,
    // with "Failed to save:" and a short reason.
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

signals:
    void fieldsChanged();
    void errorsChanged();
    void savingChanged();

protected:
    // Whether an empty title is refused (create) or stored as empty (edit).
    virtual bool titleRequired() const = 0;
    // Whether there is anything to save into (the edit page needs its loan's id).
    virtual bool canSave() const { return true; }
    // Writes the loan; throws when a write failed (LoanSaveRefused: turned down).
    virtual QCoro::Task<void> write(QJsonObject loanColumns, double amount) = 0;
    // The loan's own columns of a save: title, counterparty, direction, principal,
    // currency and due date (null without one).
    QJsonObject loanColumns(double amount) const;
    void setDueDate(std::optional<QDateTime> day);
    void setTextsQuietly(const QString& title, const QString& counterparty);

private:
    bool validate();
    QString titleMessage(const QString& text) const;
    QString counterpartyMessage(const QString& text) const;

    QString direction_ = QStringLiteral("lent");
    QString titleText_;
    QString titleError_;
    QString counterpartyText_;
    QString counterpartyError_;
    std::optional<QDateTime> dueDate_;
    bool saving_ = false;
};
