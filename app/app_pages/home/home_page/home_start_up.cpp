// The home page's start-up: the sequence after the first frame with its ten jobs, the
// offline start, and the first-run walkthrough.
#include <QJsonObject>
#include <QTimer>
#include <vector>

#include "app_pages/home/home_page/home_page_widget_state.h"
#include "app_pages/home/home_page/home_wallet_selection.h"
#include "component/rewards/rewards_feature.h"
#include "services/rewards/streak_rules.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/assistant/assistant_dialog/assistant_dialog_presenter.h"
#include "component/category/category_icon/icon_precache_service.h"
#include "component/notification/set_notification/set_notification_widget_state.h"
#include "component/wallet/wallet_selection/prune_unavailable_selected_wallets.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/route_page_entry.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/remote_config_flags.h"
#include "repositories/repository_registry.h"
#include "services/onboarding_run/onboarding_run.h"
#include "repositories/local_database_ready.h"
#include "services/push_notifications/push_notification_service.h"
#include "repositories/wallet_repository.h"
#include "app_pages/home/home_page/home_prompts.h"
#include "walkthroughs/walkthrough_flags.h"

namespace {

const QString kTag = QStringLiteral("[HomePage]");

AppRouter* router() { return appNavigatorKey().currentRouter(); }

// Ids 4 to 8 and 100 count as chosen. Any other, such as 3 or 9, makes assistantSettingsJob open
// the personality selection.
bool isKnownPersonality(int id) { return (id >= 4 && id <= 8) || id == 100; }

// Ten seconds, the limit the offline start passes when it waits for the local database.
constexpr std::chrono::milliseconds kLocalDatabaseWait{10000};

}  // namespace

void HomePageWidgetState::pageShown(RoutePageEntry* routePage) {
    // A second call does nothing, so the router is connected and the start-up queued once in a
    // page's life.
    if (shown_) return;
    shown_ = true;
    routePage_ = routePage;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("HomePage")}});
    if (AppRouter* r = router()) {
        // Back on top while the watches follow only this app's writes: read again, so
        // what another page wrote shows (otherwise the watches follow every change).
        connect(r, &AppRouter::stackChanged, this, [this] {
            const bool current = isCurrentRoute();
            // The signal comes for other stack changes too, so only the step from covered to
            // current counts. With another page pushed, current is false and wasCurrent_ becomes
            // false; once it is popped, current is true and the page reads again.
            const bool returned = current && !wasCurrent_;
            wasCurrent_ = current;
            if (!returned) return;
            // A refresh reads the savings goals too.
            if (!RepositoryRegistry::instance().input().watchesFollowEveryChange()) refresh();
            else totalBalance_->reloadSavings();
            rebuild();
        });
    }
    QTimer::singleShot(0, this, [this] { startTask(startUpSequence(), QStringLiteral("[HomePage initState]")); });
}

void HomePageWidgetState::retryStartUp() {
    if (!startUpFailed_) return;
    // Cleared before the run starts, so a second tap on the retry finds nothing to do.
    startUpFailed_ = false;
    emit loadingChanged();
    startTask(startUpSequence(), QStringLiteral("[HomePage initState]"));
}

void HomePageWidgetState::retryFailed() {
    // A failed start-up goes first: its sequence includes the wallet job, so the wallets are read
    // again with it.
    if (startUpFailed_) retryStartUp();
    else if (walletsFailed_) retryWallets();
}

void HomePageWidgetState::retryWallets() {
    walletsFailed_ = false;
    emit loadingChanged();
    emit bannersChanged();
    // A fresh feed reads at once; the step that failed runs again and says so if it
    // fails once more.
    openWalletFeed();
    totalBalance_->reloadSavings();
    // After an offline start the profile was not read and none of the ten jobs ran, so the whole
    // sequence is needed. Otherwise only job 2, the wallets, runs again and the other jobs are not
    // repeated.
    if (startedOffline_) startTask(startUpSequence(), QStringLiteral("[HomePage initState]"));
    else startTask(runJob(2), kTag);
}

// Wraps runStartUp so that startUpFinished is emitted for success, early return and failure alike,
// as long as the page exists. A retry runs through here too, so the signal can come more than
// once. The error is thrown on after the signal.
QCoro::Task<void> HomePageWidgetState::startUpSequence() {
    QPointer<HomePageWidgetState> self(this);
    try {
        co_await runStartUp();
    } catch (...) {
        if (self) {
            startUpDone_ = true;
            emit startUpFinished();
        }
        throw;
    }
    if (!self) co_return;
    startUpDone_ = true;
    emit startUpFinished();
}

QCoro::Task<void> HomePageWidgetState::runStartUp() {
    // The page can be destroyed during any wait below, so self is tested after each one before a
    // member is touched.
    QPointer<HomePageWidgetState> self(this);
    // A root page that is not the active one does no start-up work.
    if (AppRouter* r = router(); r && routePage_ && r->isInactiveRootPage(routePage_.data())) co_return;
    // Not awaited: the icons load beside the sequence and do not hold it up.
    startTask(IconPrecacheService::precacheCategoryIcons(), kTag);

    const QString uid = signedInUserId();
    // C++ does not allow co_await inside a catch block, so the handlers only set this flag and the
    // waiting is done after them.
    bool offline = false;
    try {
        auto rows = co_await RepositoryRegistry::instance().profile().queryWithPersonality(uid);
        if (!self) co_return;
        profileRows_ = std::move(rows);
        // A run that succeeds after an offline one clears the offline state and has the banners
        // drawn again.
        if (startedOffline_) {
            startedOffline_ = false;
            emit bannersChanged();
        }
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[HomePage initState]"),
                QStringLiteral("offline — rendering from local cache: ") + QString::fromUtf8(e.what()));
        offline = true;
    }
    if (!self) co_return;
    if (offline) {
        startedOffline_ = true;
        emit bannersChanged();
        // The offline path replaces the rest: no onboarding check and no jobs, because both depend
        // on the profile rows.
        co_await _bootstrapDashboardOffline();
        co_return;
    }
    emit profileChanged();

    bool hasOwnRow = false;
    // Looks for the user's own id: an empty list, or one with only other ids, counts as no
    // profile.
    for (const auto& row : *profileRows_) hasOwnRow = hasOwnRow || row.id() == uid;
    if (!hasOwnRow) {
        try {
            QJsonObject idOnly;
            idOnly.insert(QStringLiteral("id"), uid);
            co_await RepositoryRegistry::instance().profile().insertIfMissing(uid, idOnly);
        } catch (const std::exception& e) {
            // The page stays, with the error and a way to try again.
            logLine(QStringLiteral("[HomePage initState]"), QStringLiteral("profile insert failed: ") + QString::fromUtf8(e.what()));
            // The flag is used again here, now for a failed insert. It leads to the failure card,
            // not to the offline start.
            offline = true;
        }
        if (!self) co_return;
        if (offline) {
            startUpFailed_ = true;
            emit loadingChanged();
            co_return;
        }
        // A new profile goes straight to onboarding; the jobs do not run for it.
        OnboardingRun::instance().entered();
        if (AppRouter* r = router(); r && self) r->goNamed(QStringLiteral("OnBoarding1"));
        co_return;
    }
    // The list cannot be empty here, since the user's own row was found in it.
    const ProfileWithDovraPersonalityRow first = profileRows_->first();
    // An unset value counts as not finished, the same as false.
    if (first.initialSetup() != true) {
        OnboardingRun::instance().entered();
        if (AppRouter* r = router()) r->goNamed(QStringLiteral("OnBoarding1"));
        co_return;
    }
    OnboardingRun::instance().left();

    FFAppState& state = FFAppState::instance();
    // Stored before the jobs start, because assistantSettingsJob reads the mood id from the app
    // state.
    if (auto id = first.dovraPersonalityId()) state.setDovraMoodId(int(*id));
    // An empty value keeps the one the app state holds.
    if (auto mood = first.mood(); mood && !mood->isEmpty()) state.setDovraPersonality(*mood);
    if (auto tone = first.responseTone(); tone && !tone->isEmpty()) state.setDovraResponseTone(*tone);

    // Each job on its own turn of the event loop; they overlap at their waits, and one
    // that fails ends alone.
    std::vector<QCoro::Task<void>> jobs;
    // A QCoro task starts when it is called, so all ten jobs are under way before the first is
    // awaited. The loop below only waits for them to end, so the sequence finishes with the
    // slowest job, including one held by an open dialog.
    for (int job = 1; job <= 10; ++job) jobs.push_back(runJob(job));
    for (auto& job : jobs) co_await std::move(job);
}

QCoro::Task<void> HomePageWidgetState::runJob(int job) {
    QPointer<HomePageWidgetState> self(this);
    // Gives control back to the event loop, so the loop in runStartUp can create the other jobs
    // before this one does its work.
    co_await delayMs(0);
    if (!self) co_return;
    try {
        switch (job) {
        case 1: co_await streakOrWalkthroughJob(); break;
        case 2: co_await walletJob(); break;
        case 3: co_await PushNotificationService::instance().init(signedInUserId()); break;
        case 4: resetPeriodAnchors(monthStart()); break;
        case 5: co_await noticeJob(); break;
        case 6: co_await assistantSettingsJob(); break;
        case 7: co_await milestoneJob(); break;
        case 8: co_await notificationJob(); break;
        case 9: invitationJob(); break;
        default: co_await crossAppPromoJob(); break;
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("start-up job %1 failed: %2").arg(job).arg(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<void> HomePageWidgetState::streakOrWalkthroughJob() {
    // Needs at least one profile row. runStartUp makes sure of that before it starts the jobs.
    const ProfileWithDovraPersonalityRow row = profileRows_->first();
    if (row.walkthroughCompleted() == true) {
        QJsonObject values;
        const bool lapsed = streakExpiryTime(row.lastLogTime()) < 0;
        const auto count = row.streakCount();
        // A lapsed streak is written as 0, otherwise the count just read is written back: a count
        // of 12 becomes 0 when lapsed and stays 12 when not. An unset count is written as null.
        values.insert(QStringLiteral("streak_count"), lapsed ? QJsonValue(0) : count ? QJsonValue(*count) : QJsonValue());
        co_await RepositoryRegistry::instance().profile().update(signedInUserId(), values);
        co_return;
    }
    // Prepared at once, so the add button has its key before the overlay looks for it; the overlay
    // itself follows after the delay.
    pageWalkthrough_ = true;
    emit walkthroughChanged();
    // Not awaited, so the start-up can end before the walkthrough is shown.
    startTask(showWalkthroughLater(), kTag);
}

QCoro::Task<void> HomePageWidgetState::showWalkthroughLater() {
    QPointer<HomePageWidgetState> self(this);
    co_await delayMs(kWalkthroughDelayMs);
    // The walkthrough may have been finished or skipped during the delay; both clear
    // pageWalkthrough_, and then it must not appear.
    if (!self || !pageWalkthrough_) co_return;
    // Not over a dialog, a sheet or another page: it stays prepared and is not shown for
    // this page.
    if (!isCurrentRoute() || AppPresenter::instance().currentDialog() || AppPresenter::instance().currentView()) co_return;
    walkthroughShown_ = true;
    emit walkthroughChanged();
}

QCoro::Task<void> HomePageWidgetState::walletJob() {
    QPointer<HomePageWidgetState> self(this);
    QList<WalletWithMembersRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().wallet().queryJoinedWallets(signedInUserId());
    } catch (...) {
        // The page is told first, then the error goes on to runJob, which logs it.
        if (self) markWalletsFailed();
        throw;
    }
    if (!self) co_return;
    walletRows_ = rows;
    // Without wallets there is nothing to select: the user is sent to create the first one, and
    // the app state's wallet list and selection stay as they are.
    if (rows.isEmpty()) {
        if (AppRouter* r = router())
            r->pushNamed(QStringLiteral("CreateWallet1"), {{QStringLiteral("firstWallet"), QStringLiteral("true")}});
        co_return;
    }
    QList<qint64> available;
    for (const auto& w : rows) available.append(w.id().value_or(0));
    FFAppState::instance().setAvailableWalletIdList(available);
    // Prune first, then test: the test must see what is left of the selection. Only a selection
    // that fails it is replaced by the first wallet.
    pruneUnavailableSelectedWallets(available);
    if (!selectionStillValid(available)) resetSelectionTo(rows.first());
    rebuild();
}

void HomePageWidgetState::resetPeriodAnchors(std::optional<int> monthStartDay) {
    FFAppState& state = FFAppState::instance();
    // Read once, so the year, day and week anchors come from the same moment even if midnight
    // passes during the call.
    const QDateTime now = Clock::instance().now();
    state.setSelectedMonthState(currentMonthStartDate(monthStartDay));
    state.setSelectedYearState(startOfYear(now));
    state.setSelectedDayState(now);
    state.setSelectedWeekState(startOfWeek(now));
    // Rebuilds after the four anchors are set, so the period feed is chosen from the new values
    // and not from a mix of old and new.
    rebuild();
    state.setCalendarSelectedMonth(now);
}

QCoro::Task<void> HomePageWidgetState::noticeJob() {
    QPointer<HomePageWidgetState> self(this);
    noticeEnabled_ = getRemoteConfigBool(QStringLiteral("notice_enabled"));
    noticeText_ = getNoticeText(LocalizationsScope::instance().languageCode());
    // The notice is announced before the wait below, so a slow flag query does not delay the
    // banner.
    emit bannersChanged();
    bool aiDown = false;
    try {
        // A flag without a value counts as false, so the assistant's input stays enabled.
        aiDown = (co_await queryRemoteConfigFlag(QStringLiteral("ai_down"))).value_or(false);
    } catch (const std::exception&) {
        aiDown = false;  // the parser counts as up when nobody can tell
    }
    if (self) FFAppState::instance().setAiInputDisabled(aiDown);
}

QCoro::Task<void> HomePageWidgetState::assistantSettingsJob() {
    QPointer<HomePageWidgetState> self(this);
    // A tap outside does not close these dialogs here: the assistant needs both.
    AssistantDialogPresenter& dialogs = AssistantDialogPresenter::instance();
    // Awaited, so the language dialog opens only after this one has closed.
    if (!isKnownPersonality(FFAppState::instance().dovraMoodId())) co_await dialogs.openPersonalitySelection(false);
    if (!self) co_return;
    // Read after the first dialog, since the rows may have changed while it was open. Missing
    // rows, an unset language and an empty one all lead to the language dialog.
    const bool hasLanguage = profileRows_ && !profileRows_->isEmpty() &&
                             !profileRows_->first().dovraLanguage().value_or(QString()).isEmpty();
    if (!hasLanguage) co_await dialogs.openReplyLanguage(false);
}

QCoro::Task<void> HomePageWidgetState::milestoneJob() {
    QPointer<HomePageWidgetState> self(this);
    try {
        co_await RewardsFeature::instance().milestoneSweep();
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[Milestones]"), QStringLiteral("sweep skipped: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    // Set even when the sweep failed, because the badge celebrations are held back until it is
    // true. The rebuild then gives them their chance.
    milestonesSwept_ = true;
    rebuild();
}

QCoro::Task<void> HomePageWidgetState::notificationJob() {
    if (FFAppState::instance().askedNotification()) co_return;
    QPointer<HomePageWidgetState> self(this);
    // Stays false when the permission cannot be read, so the sheet is still offered in that case.
    bool permitted = false;
    try {
        permitted = co_await getPermissionStatus();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("notification permission unreadable: ") + QString::fromUtf8(e.what()));
    }
    if (!self || permitted) co_return;
    // After a prompt already open (the import offer), not over it.
    co_await untilNoPopupOpen();
    // The wait has no limit, so the page may be gone or covered by now; the sheet is for the home
    // page only.
    if (!self || !isCurrentRoute()) co_return;
    co_await showSetNotificationSheet();
}

void HomePageWidgetState::invitationJob() {
    const FFAppState& state = FFAppState::instance();
    AppRouter* r = router();
    if (!r) return;
    // One invitation at a time, the challenge before the wallet. With both pending, only the
    // challenge page opens here.
    if (state.challengeInvitePending()) r->pushNamed(QStringLiteral("ChallengeInvitation"));
    else if (state.walletInvitePending()) r->pushNamed(QStringLiteral("WalletInvitation"));
}

QCoro::Task<void> HomePageWidgetState::crossAppPromoJob() {
    QPointer<HomePageWidgetState> self(this);
    try {
        const auto on = co_await queryRemoteConfigFlag(QStringLiteral("cross_app_promo_homepage"));
        // Only a clear true turns the promotion on; an unset flag leaves it off.
        if (!self || on != true) co_return;
        crossAppPromoEnabled_ = true;
        emit bannersChanged();
    } catch (const std::exception&) {
        // No promotion then.
    }
}

QCoro::Task<void> HomePageWidgetState::_bootstrapDashboardOffline() {
    QPointer<HomePageWidgetState> self(this);
    const QString uid = signedInUserId();
    // The start-up opens the local database beside this page, and offline the profile's
    // failure comes quickly: read the wallets once it is open, or they would be asked of
    // the backend that is out of reach.
    co_await waitForLocalDatabase(kLocalDatabaseWait);
    if (!self) co_return;
    try {
        const auto rows = co_await RepositoryRegistry::instance().wallet().queryWalletView(uid);
        if (!self) co_return;
        // An empty result leaves the selection alone and, unlike walletJob, does not send the user
        // to create a wallet.
        if (!rows.isEmpty()) {
            QList<qint64> available;
            for (const auto& w : rows)
                if (auto id = w.id()) available.append(*id);
            FFAppState::instance().setAvailableWalletIdList(available);
            pruneUnavailableSelectedWallets(available);
            // The reset takes the joined row type, so the view's first row is rebuilt as one from
            // its raw data.
            if (!selectionStillValid(available)) resetSelectionTo(WalletWithMembersRow(rows.first().data()));
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("offline wallets unavailable: ") + QString::fromUtf8(e.what()));
        // Goes on after this failure: the profile and the period anchors do not depend on the
        // wallets.
        if (self) markWalletsFailed();
    }
    if (!self) co_return;
    std::optional<int> monthStartDay;
    try {
        const auto profile = co_await RepositoryRegistry::instance().profile().queryCurrent(uid);
        if (!self) co_return;
        if (profile) {
            if (auto day = profile->getField<qint64>(QStringLiteral("month_start"))) monthStartDay = int(*day);
            // The greeting's name, from the local copy when the profile is kept there.
            offlineName_ = profile->getField<QString>(QStringLiteral("name")).value_or(QString());
            emit profileChanged();
        }
    } catch (const std::exception&) {
        monthStartDay.reset();  // the month then starts on the 1st
    }
    if (!self) co_return;
    // Does the work of job 4, which does not run offline. Its rebuild also brings the wallet
    // selection made above to the page.
    resetPeriodAnchors(monthStartDay);
}

// ---- walkthrough --------------------------------------------------------------------

void HomePageWidgetState::skipWalkthrough() { startTask(_completeWalkthrough(), kTag); }

void HomePageWidgetState::tapWalkthroughTarget() {
    // Takes the overlay away before the add sheet opens. This does not store the walkthrough as
    // completed; _completeWalkthrough does that.
    finishWalkthrough();
    openAddTransaction(true);
}

void HomePageWidgetState::finishWalkthrough() {
    if (!pageWalkthrough_ && !walkthroughShown_) return;
    pageWalkthrough_ = false;
    walkthroughShown_ = false;
    emit walkthroughChanged();
}

QCoro::Task<void> HomePageWidgetState::_completeWalkthrough() {
    // Set before the write, so the import offer's check passes at once without waiting for the
    // profile to be read again.
    walkthroughDone_ = true;
    WalkthroughFlags::instance().walkthroughFinishedThisRun = true;
    pageWalkthrough_ = false;
    walkthroughShown_ = false;
    emit walkthroughChanged();
    // Later calls still clear the overlay, but the profile is written only for the first.
    if (walkthroughSaved_) co_return;
    walkthroughSaved_ = true;
    QJsonObject values;
    values.insert(QStringLiteral("walkthrough_completed"), true);
    co_await RepositoryRegistry::instance().profile().update(signedInUserId(), values);
}
