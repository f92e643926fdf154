#pragma once

#include "backend/api_requests/api_manager.h"

#include <QStringList>
#include <QVariant>
#include <optional>

// Text that may stand between JSON quotes; nothing for nothing.
std::optional<QString> escapeStringForJson(const std::optional<QString>& text);
// A JSON string literal, the way the text templates write text members ("null" in
// quotes for nothing).
QString jsonStringLiteral(const std::optional<QString>& text);
// A JSON object whose members keep the given order: name -> member's JSON text.
QString jsonObjectInOrder(const QList<QPair<QString, QString>>& members);
// JSON text of a list or value; "[]" when any part of it cannot be written as JSON.
QString serializeJsonList(const std::optional<QVariantList>& list);
QString serializeJsonValue(const QVariant& value);
// The "x-region" of the device's zone, looked up once per process; nothing for most zones.
QCoro::Task<std::optional<QString>> forcedEdgeRegion();
// The address of a backend function: the project URL + "/functions/v1/" + name.
QString backendFunctionUrl(const QString& name);
// The signed-in session's access token, refreshed first when it runs out within 60 s;
// none without a session (or when the refresh failed and no token is left).
QCoro::Task<std::optional<QString>> signedInAccessToken();
// What a backend function call is authorised with: the session's access token (read from
// the backend client), else the project key, after refreshing a session that runs out
// within 60 s.
QCoro::Task<QString> userBearerToken();

struct AddTransactionCurrentCall {
    struct Args {
        QVariantList categoryListExpense;
        QVariantList categoryListIncome;
        QString currency;
        QString date;
        QString language;
        QString mood;
        QString responseTone;
        std::optional<QVariantList> categorisationRulesList;
        QVariant chatHistoryJson;
        std::optional<QString> content = QString();
        QString financialGoal, imageRuleMode, imageUrl, reduceSpending;
        std::optional<QString> userName = QString();
        bool simpleMode = false;
    };
    static QString body(const Args& args);
    static QCoro::Task<ApiCallResponse> call(Args args);
};

struct VoiceTranscribeCall {
    static QCoro::Task<ApiCallResponse> call(FFUploadedFile file, std::optional<QString> language);
    // The service's own words when it took the clip but made no text of it (422
    // "not_transcribed"), which may be empty; none for any other answer.
    static std::optional<QString> notTranscribedMessage(const ApiCallResponse& response);
};

struct DovraAgentStreamCall {
    struct Args {
        QString bearerToken;
        QVariant chatHistory;
        std::optional<QString> currency, date, language, message, userName, walletName;
        qint64 walletId = 0;
        std::optional<QList<qint64>> walletIds;
    };
    static QString body(const Args& args);
    static QCoro::Task<ApiCallResponse> call(Args args);
};

struct AIBudgetingCall {
    struct Args {
        std::optional<QString> budgetInterval;
        std::optional<QVariantList> categoryList;
        std::optional<QString> currency, income, incomeInterval, language, lifestyle;
    };
    static QString body(const Args& args);
    static QCoro::Task<ApiCallResponse> call(Args args);
};

// A payment notification of another app, read by the backend's parser for one wallet.
struct NotificationCaptureCall {
    struct Args {
        QString app, title, text, date;
        QString currency;
        qint64 walletId = 0;
        QVariantList categoryListExpense;
        QVariantList categoryListIncome;
    };
    static QString body(const Args& args);
    // Authorised with the signed-in user's own token only (an empty one without a session).
    static QCoro::Task<ApiCallResponse> call(Args args);
};

struct DeleteAccountCall {
    static QCoro::Task<ApiCallResponse> call(QString bearerToken);
};
