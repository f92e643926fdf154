#pragma once

#include <QJsonArray>
#include <QStringList>
#include <optional>

#include "backend/api_requests/api_manager.h"
#include "platform/build_settings/bank_data_settings.h"

// The bank-data service's calls the older bank import makes, and its call to the
// transaction-parse worker. Addresses and credentials come from BankDataSettings;
// none of them, nor a token, is logged.

// The bank-data service's API group: its three calls, each to the settings' base address.
struct FinverseGroup {
    // The app's own token at the bank-data service, from its client credentials.
    struct CreateCustomerTokenCall {
        static QString body(const BankDataSettings& settings);
        static QCoro::Task<ApiCallResponse> call(BankDataSettings settings, QString backendUrl);
        static std::optional<QString> token(const QJsonValue& body);
    };

    // A fresh access token for the user's bank login; the service may hand a new refresh
    // token with it, which then replaces the stored one.
    struct GetLoginTokenRefreshCall {
        static QCoro::Task<ApiCallResponse> call(BankDataSettings settings, QString backendUrl, QString customerToken,
                                                 QString refreshToken);
        static std::optional<QString> loginRefreshToken(const QJsonValue& body);
        static std::optional<QString> accessToken(const QJsonValue& body);
    };

    // One page of an account's transactions, newest first.
    struct GetTransactionsCall {
        static QString url(const QString& baseUrl, const QString& accountId, int offset, int limit);
        static QCoro::Task<ApiCallResponse> call(BankDataSettings settings, QString backendUrl,
                                                 QString loginIdentityToken, QString accountId, int offset, int limit);
        // The page's list; none when the reply has none.
        static std::optional<QJsonArray> transactions(const QJsonValue& body);
    };
};

// The bank lines parsed into categorised transactions (the chat parser's reply form).
struct CFWorkerAddTransactionFinverseCall {
    struct Args {
        QStringList categorisationRules;
        QStringList categoryListExpense;
        QStringList categoryListIncome;
        QString content;
        QString currency;
        QString date;
    };
    // The keys in the order the worker reads them.
    static QString body(const Args& args);
    // bearerToken: the signed-in user's, so the worker knows who asks.
    static QCoro::Task<ApiCallResponse> call(QString workerUrl, QString bearerToken, Args args);
};
