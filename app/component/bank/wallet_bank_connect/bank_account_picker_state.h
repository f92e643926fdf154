#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "services/bank_sync/bank_account_option.h"

// The account picker of a link: exactly one account for the wallet (the first at the
// start) and whether to bring in the last three months (on at the start). Continue
// ends it with the first account of the chosen number and the history choice.
class BankAccountPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the bank connect sheet")
    Q_PROPERTY(QVariantList accounts READ accounts CONSTANT)
    Q_PROPERTY(QString chosenNumber READ chosenNumber NOTIFY choiceChanged)
    Q_PROPERTY(bool importHistory READ importHistory NOTIFY choiceChanged)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    struct Choice {
        BankAccountOption account;
        bool importHistory = true;
    };

    BankAccountPickerState(QList<BankAccountOption> accounts, std::optional<QString> walletName, QObject* parent = nullptr);

    // Each: number, title (the masked line), subtitle (the account's name or "").
    QVariantList accounts() const;
    QString chosenNumber() const { return chosenNumber_; }
    bool importHistory() const { return importHistory_; }
    QString explanation() const { return explanation_; }
    QVariantMap texts() const;

    Q_INVOKABLE void choose(const QString& accountNumber);
    Q_INVOKABLE void setImportHistory(bool on);
    // Closes the picker with the chosen number and the history flag; nothing without a number.
    Q_INVOKABLE void confirm();
    // What the picker of these accounts closed with; none for a cancel or a dismiss.
    static std::optional<Choice> choiceFrom(const QList<BankAccountOption>& accounts, const QVariant& result);

signals:
    void choiceChanged();

private:
    QList<BankAccountOption> options_;
    QString explanation_;
    QString chosenNumber_;
    bool importHistory_ = true;
};
