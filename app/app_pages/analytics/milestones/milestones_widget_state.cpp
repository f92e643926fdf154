/*
 * Gathers the profile, the badge counters and one month's entries into the milestones page, and
 * shapes the counts into tiles. Each reload takes a number, runs its three queries in turn and
 * publishes them together at the end, so the page does not show a half-finished set. The counts
 * for the last row of tiles come from a separate load, started by start(), that has no part in
 * that numbering. The tiles are built on demand from whatever both loads have stored.
 */
#include "app_pages/analytics/milestones/milestones_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "l10n/app_strings.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/milestones_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/badge_award_repository.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/rewards/milestone_service.h"
#include "services/rewards/streak_rules.h"

namespace {

const QString kTag = QStringLiteral("[Milestones]");

// A missing single row is shown as none; the page has no error of its own.
template <typename Row>
QCoro::Task<std::optional<Row>> rowOrNone(QCoro::Task<std::optional<Row>> query) {
    // A failed query gives the same none as a missing row, so reload goes on to its next query
    // instead of ending here.
    try {
        co_return co_await std::move(query);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("Error querying row: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

}  // namespace

int CombinedMilestoneData::streakCount() const {
    if (!profileRow) return 0;
    // The stored count is not shown as it stands: it is weighed against the last log time, which
    // decides whether the streak still holds.
    return effectiveStreak(profileRow->streakCount(), profileRow->lastLogTime());
}

std::optional<qint64> CombinedMilestoneData::highestStreak() const {
    return profileRow ? profileRow->highestStreak() : std::nullopt;
}

std::optional<QDateTime> CombinedMilestoneData::lastLogTime() const {
    return profileRow ? profileRow->lastLogTime() : std::nullopt;
}

MilestonesWidgetState::MilestonesWidgetState(QObject* parent) : QObject(parent), calendar_(this) {
    // Every change of the app state, a moved calendar month among them, reads again.
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        // The connection is made in the constructor, so changes before start() must not cause
        // reads.
        if (started_) requery();
    });
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &MilestonesWidgetState::contentChanged);
}

QString MilestonesWidgetState::subtitle() const { return AppStrings::trackFinancialAchievements(); }

MilestonesWidgetState::~MilestonesWidgetState() { disposeConnectivityListener(); }

int MilestonesWidgetState::hoursLeft() const { return streakExpiryTime(data_.lastLogTime()); }

QString MilestonesWidgetState::longestStreakText() const { return QString::number(data_.highestStreak().value_or(0)); }

void MilestonesWidgetState::start() {
    if (started_) return;
    started_ = true;
    initConnectivityListener([this] { requery(); });
    if (!ledgerRequested_) {
        ledgerRequested_ = true;
        // Runs beside the reload below and outside its numbering, so a newer reload does not drop
        // these counts.
        startTask(loadLedgerCounts(), kTag);
    }
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Milestones")}});
    requery();
}

void MilestonesWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QCoro::Task<void> MilestonesWidgetState::loadLedgerCounts() {
    QPointer<MilestonesWidgetState> self(this);
    try {
        // Awaited into a local first: the member may be written only after the check that the page
        // still exists.
        QMap<MilestoneBadge, int> counts = co_await MilestoneService::badgeCounts();
        if (!self) co_return;
        _ledgerCounts = std::move(counts);
        emit contentChanged();
    } catch (const std::exception& e) {
        // The map stays empty, so the two tiles fed by it show a count of 0 and are not earned.
        logLine(kTag, QStringLiteral("award counts not loaded: ") + QString::fromUtf8(e.what()));
    }
}

void MilestonesWidgetState::requery() { startTask(reload(), kTag); }

QCoro::Task<void> MilestonesWidgetState::reload() {
    QPointer<MilestonesWidgetState> self(this);
    // Taken before the connection check, so losing the network also outdates a read under way: its
    // late answer cannot replace the offline message.
    const int read = ++read_;
    if (!hasNetworkConnection()) {
        stage_ = Stage::Offline;
        emit contentChanged();
        co_return;
    }
    // Only a page coming back from offline shows loading again. One that already has content keeps
    // it on screen while the new read runs.
    if (stage_ == Stage::Offline) {
        stage_ = Stage::Loading;
        emit contentChanged();
    }
    const QString userId = signedInUserId();
    RepositoryRegistry& repositories = RepositoryRegistry::instance();
    // Filled locally and moved into data_ only after the third query, so a read that fails or is
    // overtaken leaves the previous rows whole.
    CombinedMilestoneData data;
    // One after another, each task named before it is awaited (g++ 12 and temporaries).
    QCoro::Task<std::optional<ProfileRow>> profileQuery = repositories.profile().queryCurrentAllColumns(userId);
    data.profileRow = co_await rowOrNone(std::move(profileQuery));
    // Repeated after every wait, since the page can close or a newer reload begin during each one.
    // Stopping here also spares the remaining queries.
    if (!self || read != read_) co_return;
    QCoro::Task<std::optional<BadgeRewardRow>> countersQuery = repositories.badgeAwards().queryCounters(userId);
    data.badgeRewardRow = co_await rowOrNone(std::move(countersQuery));
    if (!self || read != read_) co_return;
    // The month is taken when its query is due, not when the reload began. A later change of month
    // arrives through the app state and starts a newer reload.
    const QDateTime month = FFAppState::instance().calendarSelectedMonth();
    try {
        QList<InputRow> inputs = co_await repositories.input().queryCreatedBetween(
            userId, firstofSelectedMonth(month), firstOfNextMonth(month));
        if (!self || read != read_) co_return;
        data_ = std::move(data);
        calendar_.setInputs(std::move(inputs));
        stage_ = Stage::Content;
    } catch (const std::exception& e) {
        // A throwing query resumes here after the same wait, so the same check is needed before
        // any member is touched. The rows read just before are discarded with the local.
        if (!self || read != read_) co_return;
        logLine(kTag, QStringLiteral("month's entries not loaded: ") + QString::fromUtf8(e.what()));
        // With no way out but the keys, a spinner would hold the user: the offline
        // message has its back button.
        stage_ = Stage::Offline;
    }
    emit contentChanged();
}

QVariantMap MilestonesWidgetState::counterTile(const QString& key, const QString& label, const QString& icon,
                                               std::optional<qint64> count, bool animated) const {
    // A missing count reads as 0. So none gives a tile that is not earned and has no chip, 1 gives
    // an earned tile without a chip, and 3 gives an earned tile with "x3".
    const qint64 n = count.value_or(0);
    return {{QStringLiteral("key"), key},
            {QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("count"), n},
            {QStringLiteral("earned"), n >= 1},
            {QStringLiteral("chip"), n > 1 ? QStringLiteral("x") + QString::number(n) : QString()},
            {QStringLiteral("animated"), animated}};
}

QVariantList MilestonesWidgetState::badgeRows() const {
    const FFLocalizations l = FFLocalizations::of();
    const std::optional<BadgeRewardRow>& counters = data_.badgeRewardRow;
    // Takes the column as a member pointer so that the missing row is handled once: without it
    // each counter is none, which counterTile turns into 0.
    auto counter = [&](std::optional<qint64> (BadgeRewardRow::*column)() const) {
        return counters ? ((*counters).*column)() : std::nullopt;
    };
    QVariantMap longest = counterTile(QStringLiteral("longestStreak"), l.getText(QStringLiteral("s13tpty1")),
                                      QStringLiteral("local_fire_department"), data_.highestStreak(), false);
    // The longest streak always shows as earned, its number over the art.
    longest.insert(QStringLiteral("earned"), true);
    // For a longest streak of 12, counterTile has set the chip to "x12". It is emptied here
    // because the overlay carries the plain "12".
    longest.insert(QStringLiteral("chip"), QString());
    longest.insert(QStringLiteral("overlay"), longestStreakText());
    const QVariantList row1{
        longest,
        counterTile(QStringLiteral("perfectWeek"), l.getText(QStringLiteral("27gbxnlp")), QStringLiteral("event_available"),
                    counter(&BadgeRewardRow::perfectWeek), true),
        counterTile(QStringLiteral("perfectMonth"), l.getText(QStringLiteral("oi1ec0y3")), QStringLiteral("calendar_month"),
                    counter(&BadgeRewardRow::perfectMonth), true)};
    const QVariantList row2{
        counterTile(QStringLiteral("budget"), l.getText(QStringLiteral("6hss5595")), QStringLiteral("shield"),
                    counter(&BadgeRewardRow::budgetBadge), true),
        counterTile(QStringLiteral("savings"), l.getText(QStringLiteral("ff59uyqv")), QStringLiteral("savings"),
                    counter(&BadgeRewardRow::savingsBadge), true),
        counterTile(QStringLiteral("debt"), l.getText(QStringLiteral("qa2rwemj")), QStringLiteral("money_off"),
                    counter(&BadgeRewardRow::debtBadge), true)};
    // These two tiles take their counts from the separately loaded map; a badge absent from it
    // counts as 0.
    const QVariantList row3{
        counterTile(QStringLiteral("recurringSavings"), MilestonesStrings::steadySaver(l), QStringLiteral("autorenew"),
                    _ledgerCounts.value(MilestoneBadge::recurringSavings, 0), false),
        counterTile(QStringLiteral("spentLess"), MilestonesStrings::smartSpender(l), QStringLiteral("price_check"),
                    _ledgerCounts.value(MilestoneBadge::spentLess, 0), false)};
    // Each row is wrapped as a single element, so the view receives three nested lists it can lay
    // out row by row.
    return {QVariant(row1), QVariant(row2), QVariant(row3)};
}
