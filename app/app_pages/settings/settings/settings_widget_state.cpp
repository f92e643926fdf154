/*
 * Connects the settings hub's rows to other pages, dialogs and outside links, and feeds its
 * connection banner. Showing the page starts the connectivity listener and, one event loop turn
 * later, a read of the current wallet. That read only fills currentWalletRows_, which
 * openWalletSettings() looks at when tapped, so navigation never waits for it. In-app pages go
 * through push(), which gives them one shared transition, while web pages and mail go through the
 * external link helper.
 */
#include "app_pages/settings/settings/settings_widget_state.h"

#include <QPointer>
#include <QPointF>
#include <QTimer>
#include <QUrl>

#include "app_state.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "component/common/external_link/open_external_link.h"
#include "component/settings/dark_mode_selection/dark_mode_selection_widget_state.h"
#include "kivo/animations/animation_info.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "l10n/ai_connect_strings.h"
#include "l10n/settings_hub_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/build_settings/build_settings.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"[Settings]"_s;
constexpr int kBannerMs = 1000;

AnimationInfo* bannerEntrance(QObject* page) {
    auto* info = new AnimationInfo(
        AnimationTrigger::onPageLoad,
        [](QObject* owner) {
            // The banner starts 15 units above its place and slides down to it in 1000 ms.
            return QList<AnimationEffect*>{new AnimationEffect(AnimationEffect::Move, 0, kBannerMs, QPointF(0, -15),
                                                               QPointF(0, 0), QEasingCurve::InOutQuad, owner)};
        },
        true, false, page);
    info->setObjectName(u"containerOnPageLoadAnimation"_s);
    return info;
}

}  // namespace

SettingsWidgetState::SettingsWidgetState(QObject* parent)
    : QObject(parent), bannerAnimation_(bannerEntrance(this)) {
    setupAnimations({bannerAnimation_}, this);
    // The banner follows the interface itself, not only the reachability the mixin hears.
    connect(connectivityService, &ConnectivityService::hasNetworkInterfaceChanged, this,
            &SettingsWidgetState::connectionChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &SettingsWidgetState::textsChanged);
}

// Also runs when pageShown() was never called and no listener was set up.
SettingsWidgetState::~SettingsWidgetState() { disposeConnectivityListener(); }

QString SettingsWidgetState::aiConnectLabel() const { return AiConnectStrings::title(); }

// With a scheme and a path but no host, QUrl writes the address straight after "mailto:", without
// slashes, and encodes what needs it.
QString SettingsWidgetState::contactUrl() {
    QUrl mail;
    mail.setScheme(u"mailto"_s);
    mail.setPath(BuildSettings::instance().supportEmail);
    return mail.toString();
}

// The path must begin with a slash, as the terms and privacy paths do: QUrl treats a host followed
// by a relative path as invalid and returns an empty string.
QString SettingsWidgetState::websiteUrl(const QString& path) {
    QUrl page;
    page.setScheme(u"https"_s);
    page.setHost(BuildSettings::instance().webHost);
    page.setPath(path);
    return page.toString();
}

void SettingsWidgetState::pageShown() {
    // The page can be shown more than once, for instance on return from a pushed page; the
    // listener, the log entry and the wallet read belong to the first time only.
    if (shown_) return;
    shown_ = true;
    initConnectivityListener([this] { emit connectionChanged(); });
    // Sent once by hand, since the connection may have changed before the listener was there.
    emit connectionChanged();
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"Settings"_s}});
    // The zero timer lets the current event finish before the read starts. With the page as
    // context object, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { startTask(loadCurrentWallet(), kTag); });
}

QCoro::Task<void> SettingsWidgetState::loadCurrentWallet() {
    QPointer<SettingsWidgetState> self(this);
    // Taken once before the wait, so the rows belong to the wallet that was current when the read
    // began.
    const qint64 walletId = FFAppState::instance().currentWalletId();
    // A failed read leaves the rows unset: the card then opens the page without a wallet.
    auto rows = co_await RepositoryRegistry::instance().wallet().queryWalletViewById(walletId);
    // The page may have been destroyed during the read. No signal follows, because the rows are
    // looked at only on a tap.
    if (self) currentWalletRows_ = std::move(rows);
}

QCoro::QmlTask SettingsWidgetState::openTheme() { return showThemeSelectionDialog(); }

void SettingsWidgetState::push(const QString& route, const AppRouter::Query& query) {
    AppRouter* router = appNavigatorKey().currentRouter();
    // Without a current router the tap is ignored.
    if (!router) return;
    router->pushNamed(route, query,
                      {{kTransitionInfoKey,
                        QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, kSlideMs))}});
}

void SettingsWidgetState::openWalletSettings() {
    // Rows that are unset (no answer yet) and rows that are empty (no wallet found) both leave
    // this without a value, so first() is never called on an empty list.
    std::optional<WalletViewWithMembersRow> wallet;
    if (currentWalletRows_ && !currentWalletRows_->isEmpty()) wallet = currentWalletRows_->first();
    // A parameter without a value is left out: no "wallet" before the read answered.
    push(u"WalletSettings"_s, withoutNulls({{u"fromHomePage"_s, serializeParam(false, ParamType::Bool)},
                                            {u"wallet"_s, serializeParam(wallet, ParamType::SupabaseRow)}}));
}

void SettingsWidgetState::openAccountSettings() { push(u"AccountSettings"_s); }

void SettingsWidgetState::openAiConnect() { push(u"AiConnect"_s); }

void SettingsWidgetState::openFeatureRequest() { push(u"FeatureRequest"_s); }

void SettingsWidgetState::contactUs() {
    // The message shown on failure carries the address, so the user can still write from
    // elsewhere.
    openExternalLink(contactUrl(), SettingsHubStrings::mailUnavailable(BuildSettings::instance().supportEmail));
}

void SettingsWidgetState::openWebsitePage(const QString& path) {
    // Built once, so the failure message names exactly the address that was tried.
    const QString url = websiteUrl(path);
    openExternalLink(url, SettingsHubStrings::pageUnavailable(url));
}

void SettingsWidgetState::openTerms() { openWebsitePage(u"/terms-and-conditions"_s); }

void SettingsWidgetState::openPrivacy() { openWebsitePage(u"/privacy-policy"_s); }
