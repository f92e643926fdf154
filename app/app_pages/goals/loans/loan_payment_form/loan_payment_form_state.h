#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/loan_with_total.h"
#include "component/common/typed_amount/typed_amount_form.h"

// What the add and edit repayment pages share: the loan they were opened with, the
// note (any text but an empty one), the amount (above 0, in the loan's currency as
// typed), the date, the user's active wallets as chips, and a save that checks, asks
// before money moves through a wallet of another currency, writes and closes. A
// failed write keeps everything entered, with "Failed to save:" and a short reason.
// Each page adds whether the repayment moves money, its opening and its write.
class LoanPaymentFormState : public QObject, public TypedAmountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the repayment pages' states")
    Q_PROPERTY(QVariantMap loan READ loan WRITE setLoan NOTIFY fieldsChanged)
    Q_PROPERTY(bool lent READ lent NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime chosenDate READ chosenDate NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsWallets READ showsWallets NOTIFY fieldsChanged)
    // The wallet chips: {id, name, chosen}, by the wallets' sequence.
    Q_PROPERTY(QVariantList walletChips READ walletChips NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit LoanPaymentFormState(QObject* parent = nullptr);

    QVariantMap loan() const { return loan_.data().toVariantMap(); }
    void setLoan(const QVariantMap& row);
    bool lent() const;
    QString currencySymbol() const { return loan_.currencySymbol().value_or(QString()); }
    QString itemText() const { return itemText_; }
    void setItemText(const QString& text);
    QString itemError() const { return itemError_; }
    QString dateText() const;
    QDateTime chosenDate() const { return chosenDate_; }
    // Whether the repayment names a wallet (and the page shows the wallet section).
    virtual bool showsWallets() const = 0;
    QVariantList walletChips() const;
    bool saving() const { return saving_; }
    std::optional<qint64> chosenWalletId() const { return chosenWalletId_; }

    // The amount field's plain text on every change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The date picker closed: a day (month 1 to 12), or year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE void chooseWallet(qint64 walletId);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when written and the page closed.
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
        double amount = 0;
        QString date;  // serialised
    };
    // Whether there is anything to save into (the add page needs the loan's id).
    virtual bool canSave() const { return true; }
    // Writes the repayment; throws when the write failed.
    virtual QCoro::Task<void> write(Values values) = 0;

    const LoanWithTotalRow& loanRow() const { return loan_; }
    QString direction() const { return loan_.direction().value_or(QString()); }
    // The wallets, once read, with the one `firstChoice` names chosen.
    QCoro::Task<void> loadWallets();
    virtual std::optional<qint64> firstChoice(const QVariantList& wallets) const = 0;
    void setItemTextQuietly(const QString& text);
    void setChosenDate(const QDateTime& date);

private:
    QCoro::Task<bool> confirmOtherCurrency();
    QString walletCode(qint64 walletId) const;

    LoanWithTotalRow loan_{QJsonObject()};
    QVariantList wallets_;
    QString itemText_;
    QString itemError_;
    QDateTime chosenDate_;
    std::optional<qint64> chosenWalletId_;
    bool saving_ = false;
};
