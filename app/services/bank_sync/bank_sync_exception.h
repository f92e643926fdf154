#pragma once

#include <QString>
#include <exception>
#include <optional>

// A bank function call the backend refused (or a re-authorisation that is not needed).
// The bank sheets show `message`; the tests below name the codes they react to.
class BankSyncException : public std::exception {
public:
    BankSyncException(QString message, std::optional<int> status, std::optional<QString> linkedWalletName = std::nullopt);

    const QString& message() const { return message_; }
    // The HTTP status of the refused reply; none when the app raised it itself.
    std::optional<int> status() const { return status_; }
    // The other wallet that already holds the bank account, when the backend names it.
    const std::optional<QString>& linkedWalletName() const { return linkedWalletName_; }

    bool isAlreadyConnected() const { return message_ == QLatin1String("wallet_already_connected"); }
    bool isLinkedElsewhere() const { return message_ == QLatin1String("account_linked_elsewhere"); }
    bool isStillConnected() const { return message_ == QLatin1String("already_connected"); }

    // "BankSyncException(<message>)"
    QString toString() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString message_;
    std::optional<int> status_;
    std::optional<QString> linkedWalletName_;
    QByteArray what_;
};
