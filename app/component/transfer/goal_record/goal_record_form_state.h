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

// What the pages that add and edit a goal's record share (a savings deposit, a debt
// repayment, a loan repayment, a challenge saving): the goal and the wallets they were
// opened with, the note, the amount (above 0), the date, the add page's transfer
// question ("Yes" off without wallets), the wallet chips, and a save that checks,
// confirms the money's way through the chosen wallet, writes, and goes back to the
// goal's page. A failed write keeps everything entered, with the app's message. Each
// kind adds its goal's property, its opening, its checks of the wallet, its write and
// where a save goes.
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
    // The checks of a save's money through the chosen wallet before the write (its
    // currency); false: stop, nothing written.
    virtual QCoro::Task<bool> confirmLeg(double typed) = 0;
    // Writes the record (and leg); throws when a write failed.
    virtual QCoro::Task<void> write(Values values) = 0;
    // After a write: back to the page that opened the form, which reads the goal again.
    virtual QCoro::Task<void> goToDetail(QDateTime recordDate);
    // The catalogue key of the note's "must not be empty".
    virtual QString itemRequiredKey() const { return QStringLiteral("k3yc10m2"); }
    // Whether the amount is checked under its field (else by checkBeforeWrite).
    virtual bool amountChecked() const { return true; }
    // Whether there is anything to save into (a page needs its goal's id).
    virtual bool canSave() const { return true; }
    // A last check once the fields passed, which tells the user itself.
    virtual bool checkBeforeWrite() { return true; }
    // The log tag of a failed save.
    virtual QString logTag() const { return QStringLiteral("[GoalRecordForm]"); }
    // How a failed save is told: empty, the app's message; else this lead ("Failed to
    // save:") and a short reason.
    virtual QString failedSaveLead() const { return {}; }
    // The typed amount as stored: positive, unless the page keeps a withdrawal's sign.
    virtual double signedAmount(double typed) const { return typed; }

    // The row the records point at: the goal's own id, unless the page's goal names it otherwise.
    virtual qint64 goalId() const;
    QString goalCode() const;
    QString chosenWalletCode() const { return chosenWalletCode_; }
    void setItemTextQuietly(const QString& text);
    void setChosenDate(const QDateTime& date);
    void setChosenWallet(std::optional<qint64> id, const QString& code);
    // The currency of a wallet of the page's list; empty for one not listed.
    QString walletCode(qint64 walletId) const;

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
};
