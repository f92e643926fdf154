#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_form/money_goal_form.h"

// What the pages that add and edit a goal's record (a savings deposit, a debt
// repayment, a loan repayment, a challenge saving) add to a money goal's form: the
// goal and the wallets they were opened with, the note, the date, the add page's
// transfer question ("Yes" off without wallets), the wallet chips, and before the
// write the checks of the money's way through the chosen wallet. Each kind adds its
// goal's property, its opening, its checks of the wallet, its write and where a save
// goes.
class GoalRecordFormState : public MoneyGoalForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the goal record pages' states")
    Q_PROPERTY(QVariantList availableWallet READ availableWallet WRITE setAvailableWallet NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime chosenDate READ chosenDate NOTIFY fieldsChanged)
    // The add page's question: whether the money comes out of a wallet.
    Q_PROPERTY(bool transfer READ transfer WRITE setTransfer NOTIFY fieldsChanged)
    Q_PROPERTY(bool transferOffered READ transferOffered NOTIFY fieldsChanged)
    // The wallet chips: {id, name, chosen}, in the page's order.
    Q_PROPERTY(QVariantList walletChips READ walletChips NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsWallets READ showsWallets NOTIFY fieldsChanged)

public:
    using MoneyGoalForm::MoneyGoalForm;

    QVariantMap goal() const { return goal_; }
    void setGoal(const QVariantMap& goal);
    QVariantList availableWallet() const { return wallets_; }
    void setAvailableWallet(const QVariantList& wallets);
    QString currencySymbol() const;
    QString itemText() const { return itemText_; }
    // Checked as the user types; blanks count as a note.
    void setItemText(const QString& text);
    QString itemError() const { return itemError_; }
    QString dateText() const;
    QDateTime chosenDate() const { return chosenDate_; }
    bool transfer() const { return transfer_ && transferOffered(); }
    void setTransfer(bool on);
    bool transferOffered() const { return !wallets_.isEmpty(); }
    QVariantList walletChips() const;
    // Whether the page writes a leg out of the chosen wallet (and shows the chips).
    virtual bool showsWallets() const = 0;
    std::optional<qint64> chosenWalletId() const { return chosenWalletId_; }

    // The date picker closed: a day (month 1 to 12), or year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE void chooseWallet(qint64 walletId);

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
    virtual QCoro::Task<void> writeRecord(Values values) = 0;
    // After a write: back to the page that opened the form, which reads the goal again.
    virtual QCoro::Task<void> goToDetail(QDateTime recordDate);
    // The catalogue key of the note's "must not be empty".
    virtual QString itemRequiredKey() const { return QStringLiteral("k3yc10m2"); }
    QString logTag() const override { return QStringLiteral("[GoalRecordForm]"); }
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
    bool validate() override;
    bool errorsShown() const override;
    QCoro::Task<bool> confirmWrite() override;
    QCoro::Task<bool> write() override;
    QCoro::Task<void> afterWrite() override;

    QVariantMap goal_;
    QVariantList wallets_;
    QString itemText_;
    QString itemError_;
    QDateTime chosenDate_;
    bool transfer_ = true;
    std::optional<qint64> chosenWalletId_;
    QString chosenWalletCode_;
    // The date of the record last written, for the way back.
    QDateTime writtenDate_;
};
