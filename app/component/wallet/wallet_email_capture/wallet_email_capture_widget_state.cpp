/*
 * Drives the capture sheet: it obtains the wallet's alias, builds the address from it, and tracks
 * the network and the notification permission. The wallet id must be set before start(), which
 * hooks up the listeners and launches the first requests; setting an id does not fetch by itself.
 * Later network and app-state changes launch further requests. dispose() ends this, and each task
 * checks after its wait that the object still exists and is not disposed before changing it.
 */
#include "component/wallet/wallet_email_capture/wallet_email_capture_widget_state.h"

#include <QPointer>

#include "platform/app_lifecycle/app_lifecycle.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/wallet_email_strings.h"
#include "platform/build_settings/build_settings.h"
#include "platform/clipboard/clipboard.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/preferences/preferences_store.h"
#include "repositories/capture_alias_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[email]");

FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

}  // namespace

WalletEmailCaptureWidgetState::WalletEmailCaptureWidgetState(QObject* parent) : QObject(parent) {}

// Destruction without an earlier dispose() still releases the listeners and emits closed, which
// the code that opened the sheet waits for.
WalletEmailCaptureWidgetState::~WalletEmailCaptureWidgetState() { dispose(); }

void WalletEmailCaptureWidgetState::setWalletId(qint64 id) {
    walletId_ = id;
    emit walletIdChanged();
}

void WalletEmailCaptureWidgetState::start() {
    // A second call would connect the listeners twice, and a disposed state is not started again.
    if (started_ || disposed_) return;
    started_ = true;
    lifecycle_ = connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this,
                         &WalletEmailCaptureWidgetState::onApplicationStateChanged);
    initConnectivityListener([this] { emit connectionChanged(); });
    emit connectionChanged();
    // Offline, the request is left to onConnectivityChanged(), which makes it once a network is
    // there.
    if (hasNetworkConnection()) startTask(runFetch(), kTag);
    startTask(checkNotifications(), kTag);
}

void WalletEmailCaptureWidgetState::dispose() {
    // The sheet may dispose of the state before the destructor does; the flag keeps closed from
    // being emitted twice.
    if (disposed_) return;
    disposed_ = true;
    disconnect(lifecycle_);
    disposeConnectivityListener();
    emit closed();
}

WalletEmailCaptureWidgetState::AddressState WalletEmailCaptureWidgetState::addressState() const {
    // The alias is tested before the loading flag, so a known address stays visible while it is
    // fetched again.
    if (alias_) return AddressState::Known;
    return loading_ ? AddressState::Preparing : AddressState::Retry;
}

QString WalletEmailCaptureWidgetState::address() const {
    // The alias is only the part before the @; the domain comes from the build settings. Without
    // an alias the address is empty.
    return alias_ ? *alias_ + QLatin1Char('@') + BuildSettings::instance().captureMailDomain : QString();
}

QCoro::QmlTask WalletEmailCaptureWidgetState::fetch() { return runFetch(); }

QCoro::Task<void> WalletEmailCaptureWidgetState::runFetch() {
    if (disposed_) co_return;
    // Set before the wait, so the sheet can show the preparing state and a network change does not
    // start a second request.
    loading_ = true;
    emit addressChanged();
    QPointer<WalletEmailCaptureWidgetState> self(this);
    std::optional<QString> alias;
    // Separates a failed request from one that answered without an alias, since both leave the
    // local alias empty.
    bool answered = false;
    try {
        alias = co_await RepositoryRegistry::instance().captureAlias().getOrCreateAlias(walletId_);
        answered = true;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("alias request failed: ") + QString::fromUtf8(e.what()));
    }
    // Checked before any member is touched, because the sheet can close or be destroyed while the
    // request runs.
    if (!self || self->disposed_) co_return;
    // A failure keeps what was known; an answer without an alias shows the retry line.
    if (answered) alias_ = alias;
    loading_ = false;
    emit addressChanged();
}

QCoro::Task<void> WalletEmailCaptureWidgetState::checkNotifications() {
    QPointer<WalletEmailCaptureWidgetState> self(this);
    try {
        const bool allowed = co_await getPermissionStatus();
        // A late answer for a closed sheet is dropped. If the check throws instead, the last known
        // permission stays and no signal is sent.
        if (!self || self->disposed_) co_return;
        notificationsAllowed_ = allowed;
        emit notificationsChanged();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("notification permission unreadable: ") + QString::fromUtf8(e.what()));
    }
}

void WalletEmailCaptureWidgetState::onConnectivityChanged(bool connected) {
    // The mixin handles the change first, even when disposed; the conditions below concern only
    // the alias request.
    ConnectivityMixin::onConnectivityChanged(connected);
    if (disposed_) return;
    // A known address stays; a missing one is asked for again once there is a network.
    if (hasNetworkConnection() && !alias_ && !loading_) startTask(runFetch(), kTag);
}

void WalletEmailCaptureWidgetState::onApplicationStateChanged(AppLifecycle::State state) {
    // The user may have changed the permission in the system settings while the app was in the
    // background, so it is read again on return.
    if (state == AppLifecycle::State::Resumed && !disposed_) startTask(checkNotifications(), kTag);
}

void WalletEmailCaptureWidgetState::copy() {
    // Without an alias address() is empty, and copying it would replace the clipboard's content
    // with nothing.
    if (!alias_) return;
    Clipboard::instance().setText(address());
    if (!disposed_) showAppSnackBar(WalletEmailStrings::addressCopied());
}

void WalletEmailCaptureWidgetState::allowNotifications() { startTask(askForNotifications(), kTag); }

QCoro::Task<void> WalletEmailCaptureWidgetState::askForNotifications() {
    QPointer<WalletEmailCaptureWidgetState> self(this);
    NotificationPermission& permission = NotificationPermission::instance();
    // Read before the request, so it tells of an earlier answer and not of this one. A first
    // refusal therefore ends quietly, while a refusal with an answer already stored opens the
    // app's settings.
    const bool wasAsked = PreferencesStore::instance().containsKey(QString::fromLatin1(NotificationPermission::kAnswerKey));
    const bool allowed = co_await requestPermission();
    // A refusal stands once given: only the settings can change it.
    if (!allowed && wasAsked) permission.openAppSettings();
    // Reads the permission again instead of using the answer above, so the shown value comes from
    // the same check as at the start and on resuming.
    if (self && !self->disposed_) co_await self->checkNotifications();
}

QVariantMap WalletEmailCaptureWidgetState::texts(const QString& languageCode) const {
    // One localizations object for the given language serves every text, so the result does not
    // mix languages.
    const FFLocalizations l = in(languageCode);
    return {{QStringLiteral("title"), WalletEmailStrings::title(l)},
            {QStringLiteral("steps"), QVariantList{
                 QVariantMap{{QStringLiteral("title"), WalletEmailStrings::step1Title(l)},
                             {QStringLiteral("text"), WalletEmailStrings::step1Text(l)}},
                 QVariantMap{{QStringLiteral("title"), WalletEmailStrings::step2Title(l)},
                             {QStringLiteral("text"), WalletEmailStrings::step2Text(l)}},
                 QVariantMap{{QStringLiteral("title"), WalletEmailStrings::step3Title(l)},
                             {QStringLiteral("text"), WalletEmailStrings::step3Text(l)}}}},
            {QStringLiteral("addressLabel"), WalletEmailStrings::addressLabel(l)},
            {QStringLiteral("tip"), WalletEmailStrings::tip(l)},
            {QStringLiteral("allowNotifications"), WalletEmailStrings::allowNotifications(l)},
            {QStringLiteral("preparing"), WalletEmailStrings::preparing(l)},
            {QStringLiteral("loadFailed"), WalletEmailStrings::loadFailed(l)}};
}
