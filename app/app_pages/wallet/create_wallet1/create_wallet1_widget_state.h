#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/wallet/create_wallet1/create_wallet1_model.h"

// The first step of making a wallet: its name, currency, type and the money fields of
// that type (an opening balance for cash; limit, amount owed and due day for a credit
// card), and whether to invite others. Continue checks the name (and a card's limit)
// and opens the second step with every value; nothing is written here. Linking a bank
// account keeps only the name, currency and opening balance.
class CreateWallet1WidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
    Q_PROPERTY(bool isLinkingBank READ isLinkingBank NOTIFY parametersChanged)
    Q_PROPERTY(QString walletType READ walletType NOTIFY typeChanged)
    Q_PROPERTY(bool isCredit READ isCredit NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameChanged)
    Q_PROPERTY(QString creditLimitError READ creditLimitError NOTIFY amountsChanged)
    Q_PROPERTY(int dueDate READ dueDateOrZero NOTIFY dueDateChanged)
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY dueDateChanged)
    Q_PROPERTY(bool inviteOthers READ inviteOthers WRITE setInviteOthers NOTIFY inviteOthersChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyText READ currencyText NOTIFY currencyChanged)
public:
    explicit CreateWallet1WidgetState(QObject* parent = nullptr);

    // The route's values, present ones only (isLinkingBank, selectedAccountId,
    // loginIdentityId, selectedAccountName, firstWallet).
    QVariantMap parameters() const { return parameters_; }
    void setParameters(const QVariantMap& parameters);
    bool isLinkingBank() const;

    QString walletType() const { return _model->walletType; }
    bool isCredit() const { return _model->walletType == QLatin1String("credit"); }
    QString name() const { return name_; }
    void setName(const QString& name);
    QString nameError() const { return nameError_; }
    QString creditLimitError() const { return creditLimitError_; }
    double initialBalance() const { return _model->initialBalance; }
    std::optional<double> creditLimit() const { return _model->creditLimit; }
    std::optional<int> dueDate() const { return _model->dueDate; }
    int dueDateOrZero() const { return _model->dueDate.value_or(0); }
    QString dueDateText() const;
    bool inviteOthers() const { return _model->inviteOthers; }
    void setInviteOthers(bool on);
    QString currencyCode() const;
    QString currencyText() const;

    // The wallet-name check: a message for an empty name, else nothing.
    static QString _textControllerValidator(const QString& text);

    Q_INVOKABLE void chooseType(const QString& type);
    // The amount fields' texts without commas.
    Q_INVOKABLE void setInitialBalanceText(const QString& plain);
    Q_INVOKABLE void setCreditLimitText(const QString& plain);
    Q_INVOKABLE void setOutstandingBalanceText(const QString& plain);
    // The due-date picker's day (1 to 31).
    Q_INVOKABLE void setDueDate(int day);
    // Continue: true when the checks passed and the second step was opened.
    Q_INVOKABLE bool submit();

signals:
    void parametersChanged();
    void typeChanged();
    void nameChanged();
    void amountsChanged();
    void dueDateChanged();
    void inviteOthersChanged();
    void currencyChanged();

private:
    QString creditLimitCheck() const;

    QVariantMap parameters_;
    QString name_;
    bool nameEdited_ = false;
    QString nameError_;
    bool creditLimitEdited_ = false;
    QString creditLimitError_;
    PageModel<CreateWallet1Model> _model;
};
