#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "app_pages/wallet/wallet_details_edit/wallet_details_edit_result.h"

// The wallet details page (`wallet`, a view row of the current wallet). The owner
// edits the name, the currency, the opening balance and, for a credit card, the limit,
// the amount owed at the start (stored as a negative opening balance) and the due day;
// a member sees the name only, read-only. The currency shown and chosen is the app
// state's working currency. A change of currency is confirmed first: transactions keep
// their amounts. A save writes the wallet row only, then the app state's current
// wallet (name, currency) and currency, and closes the page; a failed save says so and
// keeps what was typed.
class WalletDetailsEditWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap wallet READ wallet WRITE setWallet NOTIFY walletChanged)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY walletChanged)
    Q_PROPERTY(bool isCredit READ isCredit NOTIFY walletChanged)
    // The amounts' first texts, as the fields open.
    Q_PROPERTY(QString initialBalanceText READ initialBalanceText NOTIFY walletChanged)
    Q_PROPERTY(QString creditLimitText READ creditLimitText NOTIFY walletChanged)
    Q_PROPERTY(QString amountOwedText READ amountOwedText NOTIFY walletChanged)
    // What the user typed and chose.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY formChanged)
    Q_PROPERTY(QString creditLimitError READ creditLimitError NOTIFY formChanged)
    Q_PROPERTY(int dueDay READ dueDay NOTIFY formChanged)  // 0: none
    Q_PROPERTY(QString dueDayText READ dueDayText NOTIFY formChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyText READ currencyText NOTIFY currencyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // initialAmountOwed, currencyLabel: texts written in code or derived from the catalogue.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit WalletDetailsEditWidgetState(QObject* parent = nullptr);

    QVariantMap wallet() const { return row_.data().toVariantMap(); }
    void setWallet(const QVariantMap& row);
    bool isOwner() const;
    bool isCredit() const { return row_.type().value_or(QString()) == u"credit"; }
    QString initialBalanceText() const;
    QString creditLimitText() const;
    QString amountOwedText() const;
    QString name() const { return name_; }
    void setName(const QString& name);
    QString nameError() const;
    QString creditLimitError() const;
    int dueDay() const { return dueDay_.value_or(0); }
    QString dueDayText() const;
    QString currencyCode() const;
    QString currencyText() const;
    bool saving() const { return saving_; }
    QVariantMap texts() const;

    // After the first frame: the amounts, the due day and the working currency from the row.
    Q_INVOKABLE void pageShown();
    // The amount fields' plain texts as they change.
    Q_INVOKABLE void setInitialBalanceInput(const QString& plain);
    Q_INVOKABLE void setCreditLimitInput(const QString& plain);
    Q_INVOKABLE void setAmountOwedInput(const QString& plain);
    Q_INVOKABLE void setDueDay(int day);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE QCoro::QmlTask save();
    // True when written.
    QCoro::Task<bool> runSave();

signals:
    void walletChanged();
    void formChanged();
    void currencyChanged();
    void savingChanged();
    void textsChanged();
    // The wallet was saved; the page closes with its result.
    void saved(WalletDetailsEditResult result);

private:
    QCoro::Task<bool> confirmCurrencyChange(QString code);
    void setSaving(bool saving);

    WalletViewWithMembersRow row_{QJsonObject()};
    QString name_;
    bool nameTouched_ = false;
    bool saveTried_ = false;
    double initialBalance_ = 0;
    double creditLimit_ = 0;
    std::optional<int> dueDay_;
    bool saving_ = false;
};
