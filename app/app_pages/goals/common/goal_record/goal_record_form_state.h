#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/common/typed_amount/typed_amount_form.h"
#include "app_pages/goals/common/goal_record/goal_record_writes.h"

// What the pages that add and edit a goal's record share (a savings deposit, a debt
// repayment): the goal and the wallets they were opened with, the note, the amount
// (above 0), the date, the add page's transfer question ("Yes" off without wallets),
// the wallet chips, and a save that checks, refuses a leg in another currency without
// a rate, asks about that currency, writes, and goes to the goal's detail page. A failed
// write keeps everything entered, with the app's message. Each page adds its goal's
// property, its opening, its currency question, its write and its detail page.
class GoalRecordFormState : public QObject, public TypedAmountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the goal record pages' states")
    Q_PROPERTY(QVariantList availableWallet READ availableWallet WRITE setAvailableWallet NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime chosenDate READ chosenDate NOTIFY fieldsChanged)
    // The add page's question: whether the money comes out of a wallet.
    Q_PROPERTY(bool transfer READ transfer WRITE setTransfer NOTIFY fieldsChanged)
    Q_PROPERTY(bool transferOffered READ transferOffered NOTIFY fieldsChanged)
    // The wallet chips: {id, name, chosen}, in the page's order.
    Q_PROPERTY(QVariantList walletChips READ walletChips NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsWallets READ showsWallets NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit GoalRecordFormState(QObject* parent = nullptr);

    QVariantMap goal() const { return goal_; }
    void setGoal(const QVariantMap& goal);
    QVariantList availableWallet() const { return wallets_; }
    void setAvailableWallet(const QVariantList& wallets);
    QString currencySymbol() const;
    QString itemText() const { return itemText_; }
    void setItemText(const QString& text);
    QString itemError() const { return itemError_; }
    QString amountError() const { return amountError_; }
    QString dateText() const;
    QDateTime chosenDate() const { return chosenDate_; }
    bool transfer() const { return transfer_ && transferOffered(); }
    void setTransfer(bool on);
    bool transferOffered() const { return !wallets_.isEmpty(); }
    QVariantList walletChips() const;
    // Whether the page writes a leg out of the chosen wallet (and shows the chips).
    virtual bool showsWallets() const = 0;
    bool saving() const { return saving_; }
    std::optional<qint64> chosenWalletId() const { return chosenWalletId_; }

    // The amount field's plain text on every change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The date picker closed: a day (month 1 to 12), or year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE void chooseWallet(qint64 walletId);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when written and the goal's detail page opened.
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

signals:
    void fieldsChanged();
    void errorsChanged();
    void savingChanged();

protected:
    // What one save writes from, read off the page.
    struct Values {
        QString item;
        double amount = 0;  // signed as the record is stored
        QJsonValue date;    // serialised
        std::optional<qint64> walletId;
        QString walletCode;
    };
    // The wallets in the order the chips show them.
    virtual QVariantList orderedWallets() const { return wallets_; }
    // Asked before a leg goes into a wallet of another currency; false: stop.
    virtual QCoro::Task<bool> confirmOtherCurrency() = 0;
    // Writes the record (and leg); throws when a write failed.
    virtual QCoro::Task<void> write(Values values) = 0;
    // After a write: the goal read again, on its detail page in place of the stack.
    virtual QCoro::Task<void> goToDetail(QDateTime recordDate) = 0;
    // The typed amount as stored: positive, unless the page keeps a withdrawal's sign.
    virtual double signedAmount(double typed) const { return typed; }

    // The row the records point at: the goal's own id, unless the page's goal names it otherwise.
    virtual qint64 goalId() const;
    QString goalCode() const;
    QString chosenWalletCode() const { return chosenWalletCode_; }
    void setItemTextQuietly(const QString& text);
    void setChosenDate(const QDateTime& date);
    void setChosenWallet(std::optional<qint64> id, const QString& code);

    // The add page's opening: dated now, the first wallet chosen, the amount "0".
    void startAdding(const QString& screenName);
    // The leg of an add page's write while "Yes" is chosen, with its two labels.
    std::optional<GoalRecordLeg> addedLeg(const Values& values, const QString& messageIn, const QString& messageOut) const;
    // The edit page's record: its note and amount into the fields (a withdrawal's sign
    // is the page's to keep), and on opening its wallet, date and typed amount.
    void showStoredRecord(const QJsonObject& record);
    void startEditing(const QString& screenName, const QJsonObject& record);
    // The add pages' question before a leg into a wallet of another currency than the
    // savings: "Currency not matching", Continue or Cancel.
    static QCoro::Task<bool> askSavingsCurrency();
    // The edit page's stored record: kept, and its note and amount shown; the update
    // of it and its leg from what the page holds.
    void keepStoredRecord(const QVariantMap& row);
    const QJsonObject& storedRecord() const { return storedRecord_; }
    QCoro::Task<void> updateStoredRecord(Values values);
    // The edit page's chips: by the wallets' order.
    QVariantList walletsBySequence() const;
    // The update of a stored record and, with one, its leg (see updateGoalRecord).
    GoalRecordEdit editOf(const Values& values, const QJsonObject& record) const;

private:
    bool validate();

    QVariantMap goal_;
    QVariantList wallets_;
    QString itemText_;
    QString itemError_;
    QString amountError_;
    QDateTime chosenDate_;
    bool transfer_ = true;
    std::optional<qint64> chosenWalletId_;
    QString chosenWalletCode_;
    bool saving_ = false;
    QJsonObject storedRecord_;
};

// The stored record's leg id; none for a record without one (missing or 0).
std::optional<qint64> storedLegId(const QJsonObject& record);
