#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/common/typed_amount/typed_amount_form.h"

// What every form of a money goal shares, the goal's own (create, edit) and its
// records' (a deposit, a repayment): the amount as typed with its check, and the save:
// the checks, the form's confirmation, the write, a failure told the user with
// everything entered kept, and on success the amount reset and the way back. The two
// form bases add their fields; each kind adds its texts and its write.
class MoneyGoalForm : public QObject, public TypedAmountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the money goal forms")
    // What the amount field starts with (an edit page's stored amount).
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit MoneyGoalForm(QObject* parent = nullptr);

    QString amountError() const { return amountError_; }
    bool saving() const { return saving_; }

    // The amount field's plain text on every change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when written and the page left. A failed write keeps the page open with
    // everything entered and the app's message.
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

signals:
    void fieldsChanged();
    void errorsChanged();
    void savingChanged();

protected:
    // The form's checks, each showing its message; true when all passed.
    virtual bool validate() = 0;
    // Whether a check's message is shown (a change of language then checks again).
    virtual bool errorsShown() const { return !amountError_.isEmpty(); }
    // Sets the amount's message: none while it is above 0 or not checked here.
    bool checkAmount();
    // The message of a missing amount; "greater than 0" unless the form has its own.
    virtual QString amountNeededText() const;
    // The catalogue key of the message that asks for a missing amount, for a form that
    // asks in a message once the fields passed rather than under the field; empty:
    // under the field.
    virtual QString amountMessageKey() const { return {}; }
    // Whether the amount is checked under its field (else in a message, or not).
    virtual bool amountChecked() const { return amountMessageKey().isEmpty(); }
    // Whether there is anything to save into (an edit page needs its row's id).
    virtual bool canSave() const { return true; }
    // Asked before the write (a question about a wallet's currency); false: stop.
    virtual QCoro::Task<bool> confirmWrite();
    // Writes; throws when the write failed. False: not written, but nothing failed
    // either (the page stays open, with what the form told the user).
    virtual QCoro::Task<bool> write() = 0;
    // After a write: back to the page that opened the form.
    virtual QCoro::Task<void> afterWrite();
    // The log tag of a failed save.
    virtual QString logTag() const = 0;
    // How a failed save is told: empty, the app's message; else this lead ("Failed to
    // save:") and a short reason.
    virtual QString failedSaveLead() const { return {}; }

private:
    // A missing amount of a form that asks in a message: asked, false.
    bool amountGivenOrAsked() const;

    QString amountError_;
    bool saving_ = false;
};
