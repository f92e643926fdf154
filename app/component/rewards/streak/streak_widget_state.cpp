/*
 * Prepares the streak card's week for QML and carries out its two ways of leaving. The count and
 * the days are fixed at construction, while weekday names and the today mark are worked out at
 * each read from the clock and the language.
 */
#include "component/rewards/streak/streak_widget_state.h"

#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/clock.h"
#include "l10n/reward_dialog_strings.h"

StreakWidgetState::StreakWidgetState(int streakCount, QList<WeekStreakCheck> weekDays, QObject* parent)
    : QObject(parent), streakCount_(streakCount), weekDays_(std::move(weekDays)) {}

QVariantList StreakWidgetState::days() const {
    // Read once before the loop, so that all days are compared with the same date even around
    // midnight.
    const QDate today = Clock::instance().today();
    const QString locale = LocalizationsScope::instance().languageCode();
    QVariantList days;
    for (const WeekStreakCheck& day : weekDays_) {
        const std::optional<QDateTime> date =
            day.date.isValid() ? std::optional(day.date.startOfDay()) : std::nullopt;
        // An invalid date is passed on as no date, and an empty name is replaced by "Mon", so that
        // the label is never blank.
        const QString weekday = dateTimeFormat(QStringLiteral("E"), date, locale);
        days << QVariantMap{{QStringLiteral("weekday"), weekday.isEmpty() ? QStringLiteral("Mon") : weekday},
                            {QStringLiteral("today"), day.date == today},
                            {QStringLiteral("logged"), day.check}};
    }
    return days;
}

QString StreakWidgetState::islandLinkText() const { return RewardDialogStrings::checkOutIsland(); }

// Looks through the whole stack, not just its top, and matches on a part of each page's location.
bool StreakWidgetState::cameFromIsland() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return false;
    for (const RoutePageEntry* page : router->stack())
        if (page->location().contains(u"dovra-island")) return true;
    return false;
}

void StreakWidgetState::openIsland() {
    // Asked before close(), so that the answer describes the stack as it was while the card was
    // open. Without a router the card still closes and no navigation follows.
    const bool backToIsland = cameFromIsland();
    close();
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    if (backToIsland)
        router->safePop();
    else
        router->pushNamed(QStringLiteral("DovraIsland"));
}

void StreakWidgetState::close() { ViewDialogRequest::finishFor(this); }
