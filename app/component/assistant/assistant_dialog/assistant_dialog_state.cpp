/*
 * Keeps the closing rule of a dialog in step with the network and lets it close just once.
 * Connectivity signals feed one offline flag, from which canClose is derived. A user's dismissal
 * passes that rule, while a subclass's own finish does not.
 */
#include "component/assistant/assistant_dialog/assistant_dialog_state.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

AssistantDialogState::AssistantDialogState(bool dismissible, QObject* parent)
    : QObject(parent), dismissible_(dismissible) {
    ConnectivityService& connectivity = ConnectivityService::instance();
    connect(&connectivity, &ConnectivityService::isConnectedChanged, this, &AssistantDialogState::updateOffline);
    connect(&connectivity, &ConnectivityService::hasNetworkInterfaceChanged, this, &AssistantDialogState::updateOffline);
    // The signals report only later changes, so the starting state is read here.
    updateOffline();
}

void AssistantDialogState::updateOffline() {
    const ConnectivityService& connectivity = ConnectivityService::instance();
    // Either sign is enough: a network interface without a working connection is offline too.
    const bool offline = !connectivity.hasNetworkInterface() || !connectivity.isConnected();
    // Two signals lead here and may report the same change, so only a real flip is announced.
    if (offline == offline_) return;
    offline_ = offline;
    emit canCloseChanged();
}

void AssistantDialogState::dismiss() {
    if (!canClose()) return;
    finish();
}

void AssistantDialogState::finish() {
    if (closed_) return;
    // Set before the signal, so a handler that calls dismiss or finish again finds the dialog
    // closed and finished is emitted only once.
    closed_ = true;
    emit finished();
}

void AssistantDialogState::setErrorText(const QString& text) {
    if (text == errorText_) return;
    errorText_ = text;
    emit errorChanged();
}

QCoro::Task<std::optional<ProfileRow>> AssistantDialogState::readProfile(QString logTag) {
    try {
        co_return co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
    } catch (const std::exception& e) {
        logLine(logTag, QStringLiteral("Error querying row: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}
