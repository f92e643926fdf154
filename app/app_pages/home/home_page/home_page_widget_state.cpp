/*
 * Drives the home page from two live feeds, the wallets and the selected period's rows, and offers
 * the view texts, flags and signals. Selection taps, app state changes and language changes lead
 * to rebuild(), which opens a new period feed only when the selection's key differs. Wallet rows
 * from the feed or a refresh pass through onWalletRows(), whose walletsChanged signal supplies the
 * balance and credit card states. Those child states must exist before the signals are connected
 * and the feeds opened. Coroutines can outlive the page, so they check a QPointer before touching
 * it after a wait.
 */
#include "app_pages/home/home_page/home_page_widget_state.h"
#include "services/rewards/streak_rules.h"

#include <QTextBoundaryFinder>
#include <QTimer>
#include <qcoro/qcorosignal.h>

#include "app_pages/home/home_page/home_animations.h"
#include "app_pages/home/home_page/home_avatar_slot.h"
#include "app_pages/home/home_page/home_wallet_selection.h"
#include "app_pages/home/wallet_cards/wallet_card_entries.h"
#include "app_pages/home/wallet_cards/wallet_card_taps.h"
#include "l10n/transactions_strings.h"
#include "app_state.h"
#include "component/period/period_picker/pick_period_value.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/period/period_selection/input_view_cache_key.h"
#include "component/period/period_selection/period_controls.h"
#include "component/period/period_selection/period_kind.h"
#include "component/wallet/wallet_rearrange/wallet_rearrange_widget.h"
#include "kivo/animations/animation_info.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/route_page_entry.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "kivo/util/screen_helpers.h"
#include "l10n/app_strings.h"
#include "l10n/home_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/build_settings/build_settings.h"
#include "platform/remote_config/remote_config_util.h"
#include "platform/url_opener/url_opener.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"
#include "services/currency/main_currency_service.h"
#include "services/widget_quick_add/widget_quick_add_service.h"
#include "walkthroughs/walkthrough_flags.h"

namespace {

const QString kTag = QStringLiteral("[HomePage]");

void pushNamed(const QString& name, const AppRouter::Query& query = {}, const QVariantMap& extra = {}) {
    // Without a router the call does nothing.
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(name, query, extra);
}

// The wait for the first sync of the wallets, after which the page draws again; any
// failure on the way is of no consequence.
QCoro::Task<void> waitForFirstSync(QPointer<HomePageWidgetState> page, std::function<void()> rebuild) {
    try {
        co_await remoteConfigReady(std::chrono::seconds(15));
        co_await RepositoryRegistry::waitForFirstSync(QStringLiteral("wallet"));
    } catch (...) {
        co_return;
    }
    // `rebuild` holds the page as a bare pointer, so it may run only while the QPointer still
    // finds the page.
    if (page) rebuild();
}

}  // namespace

HomePageWidgetState::HomePageWidgetState(QObject* parent) : QObject(parent) {
    // The kind is handed over as a function, so a swipe goes by the present choice and not by the
    // one at construction.
    _swipeController = new PeriodSwipeMixin([] { return FFAppState::instance().homePageSelectedStats(); },
                                                 [this](bool forward) { _navigatePeriod(forward); }, this);
    // Made before the period feed opens, because the feed's first delivery runs the shimmer from
    // this map.
    homeAnimations_ = HomeAnimations::make(this);
    prompts_ = new HomePrompts(this);
    overview_ = new HomeOverviewState(this);
    totalBalance_ = new TotalBalanceCardState(this);
    creditCardSummary_ = new CreditCardSummaryWidgetState(this);
    // rebuild() emits both of these signals too, so the cards and the overview are worked out
    // again on a mere change of selection, without new rows.
    connect(this, &HomePageWidgetState::walletsChanged, this, &HomePageWidgetState::feedWalletCards);
    connect(this, &HomePageWidgetState::periodRowsChanged, overview_, &HomeOverviewState::build);
    connect(&FFAppState::instance(), &FFAppState::changed, this, &HomePageWidgetState::rebuild);
    connect(&ConnectivityService::instance(), &ConnectivityService::hasNetworkInterfaceChanged, this,
            &HomePageWidgetState::bannersChanged);
    // The connection seen again: what failed for want of the backend is tried again
    // without waiting for "Try again", and a start made offline on the local copy runs
    // as it would have; the offline banner goes with either.
    connect(&ConnectivityService::instance(), &ConnectivityService::isConnectedChanged, this, [this] {
        // The signal comes for a loss as well, which needs no action here.
        if (!ConnectivityService::instance().isConnected()) return;
        // A recorded failure goes first and takes the retry path; the whole start-up runs again
        // only when nothing failed, it began offline and it is done.
        if (startUpFailed_ || walletsFailed_) retryFailed();
        else if (startedOffline_ && startUpDone_) startTask(startUpSequence(), QStringLiteral("[HomePage initState]"));
    });
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &HomePageWidgetState::rebuild);
    // The log says when the offline banner comes and goes, so a run's log shows which
    // road the page took.
    connect(this, &HomePageWidgetState::bannersChanged, this, [this] {
        const bool shown = showOfflineBanner();
        // bannersChanged comes for many reasons, so only a real change from the last logged state
        // writes a line.
        if (shown == offlineBannerLogged_) return;
        offlineBannerLogged_ = shown;
        logLine(kTag, shown ? QStringLiteral("offline banner shown") : QStringLiteral("offline banner gone"));
    });

    // Neither task is awaited: the feeds below open while these may still be under way.
    startTask(WidgetQuickAddService::drainPending(), kTag);
    startTask(MainCurrencyService::instance().loadFromProfile(), kTag);

    openWalletFeed();
    startTask(waitForFirstSync(QPointer<HomePageWidgetState>(this), [this] { rebuild(); }), kTag);
    rebuild();
    syncWalletsLoading();
}

HomePageWidgetState::~HomePageWidgetState() = default;

// ---- feeds --------------------------------------------------------------------------

QString HomePageWidgetState::periodKey() const { return inputViewCacheKeyOfSelection(signedInUserId()); }

void HomePageWidgetState::rebuild() {
    // Comes before the signals, since a new key drops the former period's rows and the views that
    // answer the signals should not read those as the new period's.
    openPeriodFeedForSelection();
    emit loadingChanged();
    emit walletsChanged();
    emit selectionChanged();
    emit periodChanged();
    emit periodRowsChanged();
    emit profileChanged();
    emit bannersChanged();
}

// Runs on every rebuild() and so must be cheap when nothing changed. With no wallet selected it
// returns before touching the feed, so selecting the same wallets again can go on with the one
// already open.
void HomePageWidgetState::openPeriodFeedForSelection() {
    const QList<qint64>& walletIds = FFAppState::instance().currentWalletIdList();
    // No selected wallet never reaches the query: the page shows the no-selection card.
    if (walletIds.isEmpty()) return;
    const PeriodRange range = selectedPeriodRange(PeriodSelection::of(FFAppState::instance()));
    const QString key = periodKey();
    // Without this check each rebuild() would listen anew to the same stream. A feed that failed
    // to open leaves periodStream_ empty, so the next rebuild tries again under the same key.
    if (periodStream_ && periodStreamKey_ == key) return;
    Stream<QList<InputViewRow>> stream = _watchInputView(range.queryStart(), range.queryEnd(), key, walletIds);
    // What _watchInputView() returns when the query could not be opened; the failure is already
    // logged.
    if (!stream.isValid()) return;
    periodSub_ = stream.listen(
        [this](const QList<InputViewRow>& rows) {
            // Empty rows mark the first delivery since the feed was opened, unless a refresh
            // filled them sooner. Later deliveries neither log nor shimmer.
            if (!lastPeriodRows_) {
                logLine(kTag, QStringLiteral("period rows shown: %1").arg(rows.size()));
                // A period's chart drawn anew shimmers once.
                homeAnimations_.value(HomeAnimations::kTrendShimmer).value<AnimationInfo*>()->controller().forward();
            }
            lastPeriodRows_ = rows;
            // Moves only when rows arrive, here or in refreshTask(), whereas rebuild() emits
            // periodRowsChanged without any new rows.
            ++periodRowsDelivery_;
            emit loadingChanged();
            emit periodRowsChanged();
        },
        [](std::exception_ptr error) { logLine(kTag, QStringLiteral("inputQuery error: ") + exceptionText(error)); });
}

Stream<QList<InputViewRow>> HomePageWidgetState::_watchInputView(const QDateTime& start, const QDateTime& end,
                                                                 const QString& key, const QList<qint64>& walletIds) {
    // The same key gets the stream already open, with its rows left as they are.
    if (periodStream_ && periodStreamKey_ == key) return periodStream_->stream();
    // Set before the query is opened, so that refreshTask() can match its answer to the period now
    // wanted even if opening the feed fails.
    periodStreamKey_ = key;
    // The old period's rows must not pass for the new one's, and the listener knows the first
    // delivery by this being empty.
    lastPeriodRows_.reset();
    // The replaced feed is cancelled, not kept paused: nothing reads it again.
    periodSub_.reset();
    periodStream_.reset();
    ++periodFeedsOpened_;
    try {
        // A throw here leaves periodStream_ empty, as it was reset above, and the caller gets an
        // invalid stream.
        periodStream_ = _keepAliveBroadcast(RepositoryRegistry::instance().input().watchInputView(start, end, walletIds));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("inputQuery error: ") + QString::fromUtf8(e.what()));
        return {};
    }
    return periodStream_->stream();
}

void HomePageWidgetState::openWalletFeed() {
    // The old listener goes before the stream it listens to is replaced.
    walletSub_.reset();
    // The user id is taken at this moment; the feed does not follow a later change of user by
    // itself.
    walletStream_ = _keepAliveBroadcast(RepositoryRegistry::instance().wallet().watchWalletView(signedInUserId()));
    walletSub_ = walletStream_->stream().listen(
        [this](const QList<WalletViewWithMembersRow>& rows) { onWalletRows(rows); },
        [this](std::exception_ptr error) {
            logLine(kTag, QStringLiteral("walletsQuery error: ") + exceptionText(error));
            markWalletsFailed();
            syncWalletsLoading();
        });
}

void HomePageWidgetState::markWalletsFailed() {
    // Wallets already shown stay; only a page with nothing to show says it failed.
    if (lastWalletRows_ || walletsFailed_) return;
    walletsFailed_ = true;
    emit loadingChanged();
    emit bannersChanged();
}

void HomePageWidgetState::onWalletRows(const QList<WalletViewWithMembersRow>& rows) {
    if (!lastWalletRows_) logLine(kTag, QStringLiteral("wallets shown: %1").arg(rows.size()));
    // An empty list is data as well: a user without wallets is neither loading nor failed.
    lastWalletRows_ = rows;
    // Cleared before the signals go out, so that the views answering them see the rows and the
    // flag agree.
    walletsFailed_ = false;
    emit walletsChanged();
    emit loadingChanged();
    emit bannersChanged();
    syncWalletsLoading();
}

void HomePageWidgetState::syncWalletsLoading() {
    // The flag follows the wallet data one frame late, as the view reads it.
    QTimer::singleShot(0, this, [this] {
        // Read when the timer fires, not when it was set, so several calls in a row end in one
        // change at most. Only rows lower the flag: after a failed feed without any it stays up.
        const bool lacksData = !lastWalletRows_.has_value();
        if (walletsLoading_ == lacksData) return;
        walletsLoading_ = lacksData;
        emit loadingChanged();
        emit bannersChanged();
    });
}

void HomePageWidgetState::refresh() { startTask(refreshTask(), kTag); }

// Asks the repositories once for the wallets and the period's rows, beside the feeds. A failure is
// logged and leaves what is shown; the steps after the catch still run, so the refreshing flag
// comes down.
QCoro::Task<void> HomePageWidgetState::refreshTask() {
    QPointer<HomePageWidgetState> self(this);
    refreshing_ = true;
    emit loadingChanged();
    const QString uid = signedInUserId();
    // The key, wallets and range are taken together before the first wait, so they describe one
    // and the same selection whatever the user does meanwhile.
    const QString key = periodKey();
    const QList<qint64> walletIds = FFAppState::instance().currentWalletIdList();
    const PeriodRange range = selectedPeriodRange(PeriodSelection::of(FFAppState::instance()));
    try {
        const auto wallets = co_await RepositoryRegistry::instance().wallet().queryWalletView(uid);
        if (!self) co_return;
        // Shown at once, so the wallets are fresh even if the query for the rows fails.
        onWalletRows(wallets);
        // The answer is shown: without the local database a feed delivers only when the
        // repositories write, so a refresh is how a change made elsewhere arrives.
        if (!walletIds.isEmpty()) {
            const auto rows =
                co_await RepositoryRegistry::instance().input().queryInputView(range.queryStart(), range.queryEnd(), walletIds);
            if (!self) co_return;
            // The selection may have moved on during the wait: rows asked for March are dropped
            // when the feed now stands on April.
            if (key == periodStreamKey_) {
                lastPeriodRows_ = rows;
                ++periodRowsDelivery_;
                emit periodRowsChanged();
            }
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("refresh failed: ") + QString::fromUtf8(e.what()));
    }
    // A query can also throw after the page has gone, a path that passes neither check above.
    if (!self) co_return;
    totalBalance_->reloadSavings();
    refreshing_ = false;
    rebuild();
}

// ---- wallets and selection ----------------------------------------------------------

QVariantList HomePageWidgetState::walletCards() const {
    return lastWalletRows_ ? walletCardEntries(*lastWalletRows_) : QVariantList{};
}

void HomePageWidgetState::feedWalletCards() {
    // Before the first delivery the cards keep what they have rather than being given empty lists.
    if (!lastWalletRows_) return;
    const QList<qint64>& selected = FFAppState::instance().currentWalletIdList();
    QList<WalletViewWithMembersRow> shownBalances;
    QList<WalletViewWithMembersRow> creditCards;
    for (const auto& w : *lastWalletRows_) {
        // A wallet with a hidden amount stays out of the total, so the sum cannot give it away.
        // The selection plays no part in this list.
        if (!walletAmountHidden(w)) shownBalances.append(w);
        // Only selected, unlocked credit wallets with a limit count. A missing limit reads as 0
        // and keeps the wallet out; a missing lock reads as unlocked.
        if (w.type() == QStringLiteral("credit") && w.creditLimit().value_or(0) > 0 && !w.isLocked().value_or(false) &&
            selected.contains(w.id().value_or(0)))
            creditCards.append(w);
    }
    totalBalance_->setWallets(shownBalances);
    creditCardSummary_->setWallets(creditCards, *lastWalletRows_);
}

bool HomePageWidgetState::multipleWalletMode() const { return FFAppState::instance().multipleWalletMode(); }
qint64 HomePageWidgetState::currentWalletId() const { return FFAppState::instance().currentWalletId(); }
QString HomePageWidgetState::currentWalletName() const { return FFAppState::instance().currentWalletName(); }
QString HomePageWidgetState::currentCurrencyCode() const {
    return FFAppState::instance().currentWallet().currency().code();
}

QDateTime HomePageWidgetState::profileCreatedAt() const {
    // An invalid date stands for a profile not yet loaded, and an unreadable text gives one as
    // well.
    if (!profileRows_ || profileRows_->isEmpty()) return {};
    return QDateTime::fromString(profileRows_->first().data().value(QStringLiteral("created_at")).toString(), Qt::ISODateWithMs);
}

bool HomePageWidgetState::hasSelection() const { return !FFAppState::instance().currentWalletIdList().isEmpty(); }

QString HomePageWidgetState::multipleWalletPillText() const {
    return HomeStrings::viewingWallets(int(FFAppState::instance().currentWalletIdList().size()));
}

void HomePageWidgetState::tapMultipleWalletPill() {
    FFAppState& state = FFAppState::instance();
    state.setMultipleWalletMode(false);
    // Follows the change of mode, and the rebuild() after it then sees the mode and the selection
    // both settled.
    keepOnlyCurrentWallet();
    rebuild();
}

void HomePageWidgetState::toggleMultipleWalletMode() {
    FFAppState& state = FFAppState::instance();
    state.setMultipleWalletMode(!state.multipleWalletMode());
    // Runs in both directions, so entering the mode starts from the same kind of selection as
    // leaving it.
    keepOnlyCurrentWallet();
    rebuild();
}

void HomePageWidgetState::tapWalletCard(int index) { startTask(_tapWalletCard(index), kTag); }

QCoro::Task<void> HomePageWidgetState::_tapWalletCard(int index) {
    if (!lastWalletRows_) co_return;
    // Named before the co_await: g++ 12 mishandles temporaries made inside one.
    QPointer<QObject> page(this);
    // The callback holds a bare `this`; `page` goes along with it so that the page's end can be
    // noticed during the wait.
    auto rebuildPage = [this] { rebuild(); };
    co_await tapHomeWalletCard(*lastWalletRows_, index, page, rebuildPage);
}

void HomePageWidgetState::longPressWalletCard(QQuickItem* context) {
    if (!lastWalletRows_) return;
    // Sorted as a copy, because the card indexes given to the tap methods refer to the order of
    // lastWalletRows_.
    QList<WalletViewWithMembersRow> bySequence = *lastWalletRows_;
    // A wallet without a sequence counts as 0; equal numbers keep the feed's order, which a plain
    // sort would not promise.
    std::stable_sort(bySequence.begin(), bySequence.end(), [](const auto& a, const auto& b) {
        return a.sequence().value_or(0) < b.sequence().value_or(0);
    });
    QVariantList walletList;
    for (const WalletViewWithMembersRow& wallet : bySequence) walletList.append(wallet.data().toVariantMap());
    QPointer<HomePageWidgetState> self(this);
    // The lambda captures nothing and takes all it needs as parameters: those are kept in the
    // coroutine's frame, while captures would vanish with the temporary lambda at the first wait.
    startTask(
        [](QPointer<HomePageWidgetState> page, QPointer<QQuickItem> context, QVariantList wallets) -> QCoro::Task<void> {
            co_await WalletRearrangeWidget::show(context.data(), std::move(wallets));
            // Runs after the sheet has finished, by which time the page may be gone.
            if (page) page->rebuild();
        }(self, QPointer<QQuickItem>(context), std::move(walletList)),
        kTag);
}

void HomePageWidgetState::tapWalletPencil(int index) {
    if (!lastWalletRows_ || index < 0 || index >= lastWalletRows_->size()) return;
    // A copy, so the row stays valid through the rebuild() below, whatever happens to the list.
    const WalletViewWithMembersRow wallet = lastWalletRows_->at(index);
    // The same data under the row type that makeCurrentWallet() takes.
    makeCurrentWallet(WalletWithMembersRow(wallet.data()));
    rebuild();
    // Back from the settings page, the page draws again through the router's stack change.
    pushNamed(QStringLiteral("WalletSettings"),
              withoutNulls({{QStringLiteral("fromHomePage"), QStringLiteral("true")},
                            {QStringLiteral("wallet"), serializeParam(std::optional(wallet), ParamType::SupabaseRow)}}),
              {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::Fade, 300))}});
}

void HomePageWidgetState::openNewWallet() { pushNamed(QStringLiteral("CreateWallet1")); }

void HomePageWidgetState::openMilestones() {
    pushNamed(QStringLiteral("Milestones"), {},
              {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}});
}

void HomePageWidgetState::openIsland() {
    pushNamed(QStringLiteral("DovraIsland"), {},
              {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}});
}

// ---- profile and banners ------------------------------------------------------------

QString HomePageWidgetState::greetingFor(const QString& hi, const QString& name) {
    const QString trimmed = name.trimmed();
    const QString wave = QStringLiteral(" 👋");
    // A name of blanks only counts as none, and the greeting then has no gap where the name would
    // be.
    if (trimmed.isEmpty()) return hi + wave;
    // Counts characters as a reader sees them: an emoji made of several code units is one, and the
    // cut never falls inside it.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    int count = 0;
    qsizetype cut = -1;
    while (graphemes.toNextBoundary() != -1) {
        // Remembers where the twelfth character ends but goes on counting, to learn whether there
        // is a thirteenth.
        if (++count == 12) cut = graphemes.position();
    }
    // A name of 12 characters stays whole; one of 13 is cut to its first 12 with "…" behind.
    if (count > 12) return hi + QLatin1Char(' ') + trimmed.left(cut) + QStringLiteral("…") + wave;
    return hi + QLatin1Char(' ') + trimmed + wave;
}

QString HomePageWidgetState::greeting() const {
    QString name = offlineName_;
    // A loaded profile overrides the offline name even when its own name is missing, which gives
    // the greeting without a name.
    if (profileRows_ && !profileRows_->isEmpty()) name = profileRows_->first().name().value_or(QString());
    return greetingFor(LocalizationsScope::instance().getText(QStringLiteral("sfzehm1r")), name);  // Hi
}

QString HomePageWidgetState::islandChipText() const { return AppStrings::dovraIsland(); }
int HomePageWidgetState::streakCount() const {
    if (!profileRows_ || profileRows_->isEmpty()) return 0;
    const ProfileWithDovraPersonalityRow& row = profileRows_->first();
    // The stored count is weighed against the last log time and not shown as it stands.
    return effectiveStreak(row.streakCount(), row.lastLogTime());
}
QString HomePageWidgetState::startUpFailedText() const { return HomeStrings::profileSetupFailed(); }
QString HomePageWidgetState::failureText() const {
    // With both failures present the start-up's text is the one shown.
    return startUpFailed_ ? startUpFailedText() : HomeStrings::walletsLoadFailed();
}
QString HomePageWidgetState::retryText() const { return HomeStrings::retry(); }
QString HomePageWidgetState::walkthroughSkipText() const { return HomeStrings::walkthroughSkip(); }
QString HomePageWidgetState::walkthroughCardText() const { return HomeStrings::walkthroughCard(); }

QStringList HomePageWidgetState::crossAppPromoTexts() const {
    return {HomeStrings::promoFrom(), HomeStrings::promoTitle(), HomeStrings::promoBody(), HomeStrings::promoAction()};
}

void HomePageWidgetState::openCrossAppPromo() {
    const QString link = BuildSettings::instance().crossAppPromoUrl;
    // A build without a link makes the tap a logged no-op.
    if (link.isEmpty()) {
        logLine(kTag, QStringLiteral("no install link for the promoted app"));
        return;
    }
    if (!UrlOpener::instance().open(link)) logLine(kTag, QStringLiteral("could not open the install link"));
}

bool HomePageWidgetState::showNotice() const {
    return noticeEnabled_ && !noticeText_.isEmpty() && !FFAppState::instance().noticeClosed();
}

void HomePageWidgetState::closeNotice() {
    // Kept in the app state and not in the page, so a page made anew in the same run finds the
    // notice still closed.
    FFAppState::instance().setNoticeClosed(true);
    emit bannersChanged();
}

bool HomePageWidgetState::showOfflineBanner() const {
    // Not while the wallets are still loading: the loading view says enough then. Wallets
    // that could not be read at all mean the backend is out of reach, whatever the
    // interfaces say.
    if (walletsFailed_) return true;
    // Started offline, the page shows the local copy until a start-up reaches the backend.
    const bool offline = !ConnectivityService::instance().hasNetworkInterface() || startedOffline_;
    // The loading flag drops one turn of the event loop after the first rows, so the banner can
    // come only then, by the signal from syncWalletsLoading().
    return offline && hasWalletData() && !walletsLoading_;
}

QString HomePageWidgetState::avatarComponentUrl() const { return HomeAvatarSlot::componentUrl(); }

// ---- period -------------------------------------------------------------------------

int HomePageWidgetState::periodKind() const { return FFAppState::instance().homePageSelectedStats(); }

QString HomePageWidgetState::periodKindText() const {
    // Day, Week, Month, Year, All Time, Custom Range
    static const char* keys[] = {"adm2mnhn", "hm673qlb", "9l07shdp", "9x7v8ukq", "d18l9xlh", "aalpylrb"};
    const int kind = periodKind();
    // Kinds count from 1 and the table from 0: kind 3 reads keys[2], Month. A number outside 1 to
    // 6 gives an empty text instead of a read past the table.
    if (kind < 1 || kind > 6) return {};
    return LocalizationsScope::instance().getText(QString::fromLatin1(keys[kind - 1]));
}

QString HomePageWidgetState::periodKindIconName() const {
    // Must keep the order of the keys in periodKindText(), since the same kind indexes both.
    static const char* icons[] = {"today", "date_range", "calendar_month", "calendar_today", "all_inclusive",
                                  "edit_calendar"};
    const int kind = periodKind();
    if (kind < 1 || kind > 6) return {};
    return QString::fromLatin1(icons[kind - 1]);
}

QString HomePageWidgetState::dateChipText() const {
    return periodValueText(PeriodSelection::of(FFAppState::instance()), LocalizationsScope::instance().languageCode());
}

void HomePageWidgetState::periodSheetClosed() { rebuild(); }

std::optional<int> HomePageWidgetState::monthStart() const {
    // No value covers both a profile not yet loaded and one without a month start; the period
    // functions take it as an optional.
    if (!profileRows_ || profileRows_->isEmpty()) return std::nullopt;
    if (auto day = profileRows_->first().monthStart()) return int(*day);
    return std::nullopt;
}

void HomePageWidgetState::_navigatePeriod(bool forward) {
    navigatePeriod(forward, monthStart());
    // The step changes the selection's key, and this opens the feed for the new period.
    rebuild();
}

void HomePageWidgetState::tapDateChip() { startTask(_tapDateChip(), kTag); }

QCoro::Task<void> HomePageWidgetState::_tapDateChip() {
    QPointer<HomePageWidgetState> self(this);
    const PeriodKind kind = periodKindOf(periodKind());
    // All time has no single value to pick, so the tap ends here.
    if (kind == PeriodKind::AllTime) co_return;
    const std::optional<QDateTime> picked = co_await pickPeriodValue(kind, monthStart());
    if (!self) co_return;
    // A picker that returns nothing keeps the earlier day, while monthPicked_ below takes the
    // result as it is and so becomes empty. The day is brought to its local start, dropping the
    // time.
    if (kind == PeriodKind::Day && picked) datePicked_ = localDayStart(picked->date());
    if (kind == PeriodKind::Month) monthPicked_ = picked;
    rebuild();
}

// ---- add entry ----------------------------------------------------------------------

void HomePageWidgetState::openAddTransaction(bool fromWalkthrough) {
    startTask(_openAddTransaction(fromWalkthrough), kTag);
}

QCoro::Task<void> HomePageWidgetState::_openAddTransaction(bool fromWalkthrough) {
    FFAppState& state = FFAppState::instance();
    // An entry needs a wallet: with none selected the first one is selected and made current, and
    // with none at all the tap does nothing.
    if (state.currentWalletIdList().isEmpty()) {
        if (!walletRows_ || walletRows_->isEmpty()) co_return;
        const WalletWithMembersRow& first = walletRows_->first();
        state.addToCurrentWalletIdList(first.id().value_or(0));
        makeCurrentWallet(first);
        rebuild();
    }
    const auto& expense = state.categoryListExpense();
    // Built before the dialog's wait, while `expense` still refers to the app state's list. The
    // first expense category is preset, and with no categories the page opens without one.
    const AppRouter::Query manualQuery =
        expense.isEmpty() ? AppRouter::Query{}
                          : withoutNulls({{QStringLiteral("category"), serializeParam(expense.first(), ParamType::DataStruct)}});
    // Manual mode wins over the chat, whether or not the AI input is on; the dialog is reached
    // only when both are ruled out.
    if (state.manualTransactionMode()) {
        pushNamed(QStringLiteral("AddTransactionManual"), manualQuery);
        co_return;
    }
    if (!state.aiInputDisabled()) {
        // Set only on the way into the chat, so a walkthrough that ends up in manual entry leaves
        // the flag alone.
        if (fromWalkthrough) WalkthroughFlags::instance().walkthroughOpenedChat = true;
        pushNamed(QStringLiteral("AddTransactionChatMode"));
        co_return;
    }
    ConfirmDialogOptions options;
    options.cancelText = TransactionStrings::dismiss();
    const bool manual =
        co_await showAppConfirmDialog(TransactionStrings::manualEntry(), TransactionStrings::aiInputDownTitle(), options);
    // After the wait only local values are used, so this needs no check that the page still
    // exists. Dismissing the dialog opens nothing.
    if (manual) pushNamed(QStringLiteral("AddTransactionManual"), manualQuery);
}

// ---- route --------------------------------------------------------------------------

bool HomePageWidgetState::isCurrentRoute() const {
    // Without a route entry or a router nothing can be known to lie on top, so the page counts as
    // the current one.
    if (!routePage_) return true;
    AppRouter* router = appNavigatorKey().currentRouter();
    return !router || router->top() == routePage_.data();
}
