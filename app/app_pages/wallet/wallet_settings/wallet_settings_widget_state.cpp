/*
 * Takes in the wallet row, fills three marks from separate queries once the page is shown, and
 * carries out the lock, archive and bank actions. The lock shows its new value first and saves
 * afterwards, keeping the old value for the way back; archiving saves first and only then touches
 * the selection and closes the page. These actions do not alter the row, so locked_ and archived_
 * are kept beside it. The page can close before a query answers, so resumed code looks at a
 * QPointer before using members.
 */
#include "app_pages/wallet/wallet_settings/wallet_settings_widget_state.h"

#include <QJsonObject>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect.h"
#include "component/wallet/confirm_delete_wallet/only_current_wallet.h"
#include "component/wallet/locked_wallet_access/locked_wallet_access.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/wallet_settings_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_intake_repository.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[WalletSettings]");
constexpr int kActiveWalletNoticeMs = 3000;

// Shared by openDetails and openCategories, so both pages enter the same way.
QVariantMap slideFromRight() {
    return {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}};
}

}  // namespace

WalletSettingsWidgetState::WalletSettingsWidgetState(QObject* parent) : QObject(parent) {
    // Makes bindings read texts() again when the language changes. With this as the context
    // object, Qt drops the connection when the page's state is destroyed.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &WalletSettingsWidgetState::textsChanged);
}

// Takes the lock from the new row, replacing a value the user switched here. The archived flag is
// not taken until pageShown.
void WalletSettingsWidgetState::setWallet(const QVariantMap& row) {
    row_ = WalletViewWithMembersRow(QJsonObject::fromVariantMap(row));
    locked_ = row_.isLocked().value_or(false);
    emit walletChanged();
    emit membershipChanged();
}

// The empty test matters: a row without a user id also yields an empty string, which would
// otherwise match a signed-out user and make them the owner.
bool WalletSettingsWidgetState::isOwner() const {
    const QString uid = signedInUserId();
    return !uid.isEmpty() && row_.userId().value_or(QString()) == uid;
}

// Callers compare with VND exactly, so upper-casing lets a stored "vnd" pass. A missing code gives
// an empty string and counts as another currency.
QString WalletSettingsWidgetState::walletCurrency() const { return row_.currencyCode().value_or(QString()).toUpper(); }

// An invitation opens the bank row even with the remote flag off, but never for another currency.
// A VND wallet with the flag off and an invited user gives true, so addMethodCount is 2; a USD
// wallet gives false and 1.
bool WalletSettingsWidgetState::showBankConnect() const {
    return (getRemoteConfigBool(QStringLiteral("bankSyncEnabled")) || bankInvited_) && walletCurrency() == u"VND";
}

QVariantMap WalletSettingsWidgetState::texts() const {
    return {{QStringLiteral("walletDetails"), WalletSettingsStrings::walletDetails()},
            {QStringLiteral("walletDetailsSubtitle"), WalletSettingsStrings::walletDetailsSubtitle()},
            {QStringLiteral("addAutomatically"), WalletSettingsStrings::addAutomatically()},
            {QStringLiteral("emailReceipts"), WalletSettingsStrings::emailReceipts()},
            {QStringLiteral("emailReceiptsSubtitle"), WalletSettingsStrings::emailReceiptsSubtitle()},
            {QStringLiteral("connectBank"), WalletSettingsStrings::connectBank()},
            {QStringLiteral("connectBankSubtitle"), WalletSettingsStrings::connectBankSubtitle()},
            {QStringLiteral("archive"), WalletSettingsStrings::archive()},
            {QStringLiteral("unarchive"), WalletSettingsStrings::unarchive()}};
}

void WalletSettingsWidgetState::pageShown() {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("WalletSettings")}});
    startTask(loadMarks(), kTag);
    archived_ = row_.isArchived().value_or(false);
    emit membershipChanged();
}

QCoro::Task<void> WalletSettingsWidgetState::loadMarks() {
    // The three run side by side; each applies its own result.
    auto invite = _loadBankSyncInvite();
    auto connected = _loadBankConnected();
    auto capture = _loadEmailCaptureUsed();
    // A QCoro task starts running when it is called, so all three are under way here and the
    // awaits only gather their ends. Each loader catches its own standard exceptions, so one
    // failed query does not cut off the waits for the others.
    co_await invite;
    co_await connected;
    co_await capture;
}

// Runs when the page opens and again after the bank flow. A failed query is only logged and the
// mark keeps its last value.
QCoro::Task<void> WalletSettingsWidgetState::_loadBankConnected() {
    const qint64 id = walletId();
    // An id of 0 stands for a row without one, so there is nothing to ask about.
    if (id == 0 || walletCurrency() != u"VND") co_return;
    QPointer<WalletSettingsWidgetState> self(this);
    try {
        const bool connected = co_await RepositoryRegistry::instance().walletIntake().hasLiveBankConnection(id);
        if (!self) co_return;
        bankConnected_ = connected;
        emit marksChanged();
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[bank]"), QStringLiteral("connection check failed: ") + QString::fromUtf8(e.what()));
    }
}

// Asks by user, not by wallet. Until the answer comes bankInvited_ is false, so the remote flag
// alone decides whether the bank row shows.
QCoro::Task<void> WalletSettingsWidgetState::_loadBankSyncInvite() {
    const QString uid = signedInUserId();
    if (walletCurrency() != u"VND" || uid.isEmpty()) co_return;
    QPointer<WalletSettingsWidgetState> self(this);
    try {
        const bool invited = co_await RepositoryRegistry::instance().walletIntake().bankSyncInvited(uid);
        if (!self) co_return;
        bankInvited_ = invited;
        emit marksChanged();
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[bank]"), QStringLiteral("invite check failed: ") + QString::fromUtf8(e.what()));
    }
}

// Unlike the two bank checks, this one runs for wallets of any currency.
QCoro::Task<void> WalletSettingsWidgetState::_loadEmailCaptureUsed() {
    const qint64 id = walletId();
    if (id == 0) co_return;
    QPointer<WalletSettingsWidgetState> self(this);
    try {
        const bool used = co_await RepositoryRegistry::instance().walletIntake().emailCaptureUsed(id);
        if (!self) co_return;
        emailCaptureUsed_ = used;
        emit marksChanged();
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[email]"), QStringLiteral("capture check failed: ") + QString::fromUtf8(e.what()));
    }
}

void WalletSettingsWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void WalletSettingsWidgetState::openDetails() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Hands over the row as it was given to this page, without a lock or archive change made here.
    router->pushNamed(QStringLiteral("WalletDetailsEdit"),
                      {{QStringLiteral("wallet"), *serializeParam(row_, ParamType::SupabaseRow)}}, slideFromRight());
}

void WalletSettingsWidgetState::openCategories() {
    if (AppRouter* router = appNavigatorKey().currentRouter())
        router->pushNamed(QStringLiteral("Category"), {}, slideFromRight());
}

// Silent when nothing changes, so putting back a value that is already shown emits no signal.
void WalletSettingsWidgetState::setLocked(bool locked) {
    if (locked_ == locked) return;
    locked_ = locked;
    emit membershipChanged();
}

QCoro::QmlTask WalletSettingsWidgetState::setLock(bool value) { return _onLockChanged(value); }

// The old value has to be read before setLocked overwrites it, as _persistLock needs it both to go
// back and to tell locking from unlocking.
QCoro::Task<void> WalletSettingsWidgetState::_onLockChanged(bool value) {
    const bool previous = locked_;
    setLocked(value);
    co_await _persistLock(value, previous);
}

QCoro::Task<void> WalletSettingsWidgetState::_persistLock(bool value, bool previous) {
    const qint64 id = walletId();
    if (id == 0) co_return;
    QPointer<WalletSettingsWidgetState> self(this);
    // The switch has already moved by now, so being offline has to put it back.
    if (!ensureOnline()) {
        setLocked(previous);
        co_return;
    }
    // Only the one who holds the device takes the lock off.
    if (previous && !value) {
        // Going from true to false asks the device; going from false to true skips this. An empty
        // answer means success, while any other text is the message shown to the user after the
        // switch returns to locked.
        const QString failure = co_await LockedWalletAccess::askDevice(WalletSettingsStrings::unlockReason());
        if (!self) co_return;
        if (!failure.isEmpty()) {
            setLocked(previous);
            showAppSnackBar(failure);
            co_return;
        }
    }
    QJsonObject data;
    // Only the lock key is sent, so this write carries no other membership field.
    data.insert(QStringLiteral("is_locked"), value);
    try {
        co_await RepositoryRegistry::instance().wallet().updateMember(data, signedInUserId(), id);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("lock not saved: ") + QString::fromUtf8(e.what()));
        if (!self) co_return;
        setLocked(previous);
        showAppSnackBar(WalletSettingsStrings::saveFailed());
    }
}

QCoro::QmlTask WalletSettingsWidgetState::toggleArchive() { return _toggleArchive(); }

QCoro::Task<void> WalletSettingsWidgetState::_toggleArchive() {
    if (!ensureOnline()) co_return;
    const qint64 id = walletId();
    if (id == 0) co_return;
    const bool archiving = !archived_;
    // Restoring has no such limit. With one available wallet, archiving stops here with a notice
    // and writes nothing; with two it goes on.
    if (archiving && FFAppState::instance().availableWalletIdList().size() <= 1) {
        showAppSnackBar(WalletSettingsStrings::needOneActiveWallet(), kActiveWalletNoticeMs);
        co_return;
    }
    QPointer<WalletSettingsWidgetState> self(this);
    QJsonObject data;
    data.insert(QStringLiteral("is_archived"), archiving);
    try {
        co_await RepositoryRegistry::instance().wallet().updateMember(data, signedInUserId(), id);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("archive flag not saved: ") + QString::fromUtf8(e.what()));
        // Nothing was changed on the page beforehand, so unlike the lock there is no value to put
        // back.
        if (self) showAppSnackBar(WalletSettingsStrings::saveFailed());
        co_return;
    }
    // Only once the wallet is archived does the selection move off it.
    if (archiving && FFAppState::instance().currentWalletIdList().contains(id)) co_await _switchOffArchivedWallet(id);
    // Success closes the page without updating archived_; only the page's own row and flag stay as
    // they were.
    if (self) goBack();
}

// Takes the first available id other than the archived one: from 7, 9, 12, archiving 7 gives 9 and
// archiving 9 gives 7. If there is no other wallet, or the next one cannot be read, the selection
// stays as it was, while the archive flag remains saved.
QCoro::Task<void> WalletSettingsWidgetState::_switchOffArchivedWallet(qint64 walletId) {
    FFAppState& state = FFAppState::instance();
    qint64 next = 0;
    for (const qint64 available : state.availableWalletIdList()) {
        if (available != walletId) {
            next = available;
            break;
        }
    }
    if (next == 0) co_return;
    QList<WalletViewWithMembersRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().wallet().queryWalletViewAsMember(next, signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("next wallet not read: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (rows.isEmpty()) co_return;
    // Done only with a row in hand, so a failed read cannot end multiple-wallet mode without a new
    // wallet selected.
    makeOnlyCurrentWallet(rows.first());
    state.setMultipleWalletMode(false);
}

QCoro::QmlTask WalletSettingsWidgetState::connectBank() { return _connectBank(); }

QCoro::Task<void> WalletSettingsWidgetState::_connectBank() {
    const qint64 id = walletId();
    // Logged before the checks, so taps that lead nowhere are recorded too.
    logLine(QStringLiteral("[bank]"), QStringLiteral("connect tapped, wallet=%1 currency=%2")
                                          .arg(id)
                                          .arg(row_.currencyCode().value_or(QString())));
    if (!ensureOnline()) co_return;
    if (id == 0) {
        showAppSnackBar(WalletSettingsStrings::noWalletSelected());
        co_return;
    }
    QPointer<WalletSettingsWidgetState> self(this);
    // Bound before the co_await: g++ 12 destroys a lambda written inside one twice.
    const auto onLoading = [self](bool loading) {
        if (!self) return;
        self->bankLoading_ = loading;
        emit self->marksChanged();
    };
    co_await showWalletBankConnect(id, row_.name().value_or(QString()), onLoading);
    // The flow may have added a connection, so the mark is read again. The check is started, not
    // awaited, and the task behind connectBank ends without waiting for it.
    if (self) startTask(_loadBankConnected(), kTag);
}
