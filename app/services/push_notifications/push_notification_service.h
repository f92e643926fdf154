#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/push_token_repository.h"

class SignalGate;

// The one push service of the process: registers this device's messaging token with the
// backend for the signed-in user, keeps that registration current (token, language,
// permission), shows an arriving push as a local notification and routes taps on pushes,
// and removes the registration at sign-out. Every failure is logged under "[push]" and
// swallowed; none reaches the user.
class PushNotificationService {
public:
    // Opens a wallet's bank-connection sheet and completes when it closes; the app
    // installs it (the sheet lives above this layer). Throws when it cannot open.
    using BankSheetOpener = std::function<QCoro::Task<void>(qint64 walletId)>;

    static PushNotificationService& instance();
    // A fresh service (tests start from one).
    static void reset();

    void setBankSheetOpener(BankSheetOpener opener) { openBankSheet_ = std::move(opener); }

    QCoro::Task<void> init(QString userId);
    QCoro::Task<void> syncToken();
    QCoro::Task<void> unregister();
    QCoro::Task<void> retryPendingTokenDelete();
    // True when the payload is the push service's ("push:" + the push's data as JSON).
    static bool handleLocalNotificationTap(const std::optional<QString>& payload);

    // The sign-out bounds, in milliseconds.
    static constexpr int kInflightWaitMs = 3000;
    static constexpr int kTokenReadMs = 3000;
    static constexpr int kUnregisterCallMs = 3000;
    static constexpr int kTokenDeleteMs = 5000;
    // How long a tap waits for the navigator before giving up (steps of kNavigatorStepMs).
    static constexpr int kNavigatorRetries = 50;
    static constexpr int kNavigatorStepMs = 300;

    static constexpr const char* kPendingDeleteKey = "push_pending_token_delete";

    // Exposed for tests: the language the registration carries.
    static QString _appLanguage();
    void _handleTap(const QVariantMap& data);
    QCoro::Task<void> _openBankReconnect(QString grantId, int attempt = 0);

private:
    QCoro::Task<void> _register(QString token);
    QCoro::Task<void> _registerOnce(QString token);
    QCoro::Task<std::optional<QString>> _getToken();
    void _attachListeners();
    void showAsLocalNotification(const QJsonObject& message);
    QCoro::Task<bool> _deleteFcmToken();
    void _setPendingDelete(bool pending);
    bool _pendingDelete() const;

    std::optional<QString> _uid;
    bool _listenersAttached = false;
    std::optional<QString> _lastSignature;
    int _generation = 0;
    // The registration attempt started last: opened when it has ended.
    std::shared_ptr<SignalGate> _inflight;
    PushTokenRepository tokens_;
    BankSheetOpener openBankSheet_;
    // Owns the listeners' connections, so they end with this service.
    std::unique_ptr<QObject> listeners_ = std::make_unique<QObject>();
};
