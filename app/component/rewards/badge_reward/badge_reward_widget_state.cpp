/*
 * Holds what the badge dialog shows and runs its timed effects. The award content is fixed at
 * construction, and the art and message lines are looked up from its badge type at each read.
 * startTimeline schedules two single-shot timers that belong to a static owner, not to this
 * object, so the confetti step shares ownership of the model and reaches the object only through a
 * guarded pointer. Sharing pushes a route over the dialog and follows the router's stack to keep
 * the suspended flag current, while both ways of ending go through finish.
 */
#include "component/rewards/badge_reward/badge_reward_widget_state.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "component/common/goal_detail/goal_detail_texts.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/reward_dialog_strings.h"

namespace {

// Ends in a slash because badgeArtFor appends the bare file name to it.
const QString kArtFolder = QStringLiteral("qrc:/qt/qml/Dovra/assets/images/rewards/");

// The translation keys of a kind's first and repeat lines.
struct MessageKeys {
    QString first;
    QString again;
};

// messages() calls this twice, once to find an entry and once for the end it compares with. Both
// iterators must come from the same container, which the static hash returned by reference
// ensures.
const QHash<QString, MessageKeys>& translatedMessages() {
    static const QHash<QString, MessageKeys> keys{
        {QStringLiteral("perfect-week"), {QStringLiteral("cio703cs"), QStringLiteral("h7krauwo")}},
        {QStringLiteral("perfect-month"), {QStringLiteral("llvh5vhh"), QStringLiteral("dakxa1v7")}},
        {QStringLiteral("budget"), {QStringLiteral("1rb9j75m"), QStringLiteral("3czi7gvq")}},
        {QStringLiteral("savings"), {QStringLiteral("mjsxv6en"), QStringLiteral("z5ocxhrs")}},
        {QStringLiteral("debt"), {QStringLiteral("18ezmr99"), QStringLiteral("nhz9sdmn")}},
    };
    return keys;
}

// The line of the two kinds the translation table has none for.
std::optional<QString> newBadgeMessage(const QString& badgeType, bool again) {
    if (badgeType == u"recurring-savings") return RewardDialogStrings::recurringSavingsBadge(again);
    if (badgeType == u"spent-less") return RewardDialogStrings::spentLessBadge(again);
    return std::nullopt;
}

// The owner of the timed steps, which live on after their dialog.
QObject& timelineTimers() {
    static QObject owner;
    return owner;
}

// Runs the step once, on time (a coarse timer may come up to 5 % early).
void runAfter(int ms, std::function<void()> step) {
    // The parent is what lets dropPendingTimelines find the timer later.
    auto* timer = new QTimer(&timelineTimers());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The timer is also the connection's context, so deleting it before it fires discards the step
    // together with all that the step captured.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step = std::move(step)] {
        step();
        // Deferred, because the timer is still emitting timeout while this runs.
        timer->deleteLater();
    });
    timer->start(ms);
}

}  // namespace

// A timer that has fired but still waits for its deferred deletion is found here too. Qt drops the
// posted deletion along with the object, so nothing is deleted twice.
void BadgeRewardWidgetState::dropPendingTimelines() { qDeleteAll(timelineTimers().findChildren<QTimer*>()); }

BadgeRewardWidgetState::BadgeRewardWidgetState(BadgeDialogContent content, QObject* parent)
    : QObject(parent), content_(std::move(content)), model_(std::make_shared<BadgeRewardModel>()) {
    model_->init({});
}

// Gives up this object's share of the model. A confetti step that has not fired yet holds its own
// share, so the model's memory stays valid until that timer is gone.
BadgeRewardWidgetState::~BadgeRewardWidgetState() { model_->maybeDispose(); }

QUrl BadgeRewardWidgetState::badgeArtFor(const QString& badgeType) {
    static const QHash<QString, QString> files{
        {QStringLiteral("perfect-week"), QStringLiteral("perfect-week-badge.svg")},
        {QStringLiteral("perfect-month"), QStringLiteral("perfect-month-badge.svg")},
        {QStringLiteral("budget"), QStringLiteral("budget-badge.svg")},
        {QStringLiteral("savings"), QStringLiteral("savings-badge.svg")},
        {QStringLiteral("recurring-savings"), QStringLiteral("recurring-savings-badge.svg")},
        {QStringLiteral("debt"), QStringLiteral("debt-badge.svg")},
        {QStringLiteral("spent-less"), QStringLiteral("spent-less-badge.svg")},
    };
    const auto file = files.constFind(badgeType);
    // An unknown kind must not yield the bare folder address, hence the empty URL.
    return file == files.cend() ? QUrl() : QUrl(kArtFolder + *file);
}

QUrl BadgeRewardWidgetState::badgeArt() const { return badgeArtFor(content_.badgeType); }

// The two sources cover different kinds, so a known kind gives exactly one line and an unknown one
// an empty list. A repeat "debt" award takes its `again` key from the table and gets nothing from
// newBadgeMessage; "spent-less" is missing from the table and gets only its own line.
QStringList BadgeRewardWidgetState::messages() const {
    QStringList lines;
    const auto keys = translatedMessages().constFind(content_.badgeType);
    if (keys != translatedMessages().cend())
        lines << FFLocalizations::of().getText(content_.isFirstTime ? keys->first : keys->again);
    // The flag is inverted here: newBadgeMessage asks whether this is a repeat, the content
    // whether it is the first time.
    if (auto own = newBadgeMessage(content_.badgeType, !content_.isFirstTime)) lines << *own;
    return lines;
}

bool BadgeRewardWidgetState::shareable() const {
    return content_.badgeType == u"savings" || content_.badgeType == u"debt";
}

void BadgeRewardWidgetState::startTimeline() {
    // A second call would schedule another confetti step and another pulse, so the timeline runs
    // once in the object's life.
    if (started_) return;
    started_ = true;
    // `self` turns null when the dialog's state is destroyed, while the copied `model` stays
    // alive. The step can therefore set the flag in any case and emits only when there is still an
    // object to emit from. A first award gets confetti at 2000 ms and the pulse at 3000 ms, a
    // repeat award the pulse at 2600 ms.
    QPointer<BadgeRewardWidgetState> self(this);
    std::shared_ptr<BadgeRewardModel> model = model_;
    // A dialog closed early leaves the flag on its released model, where it does nothing.
    runAfter(kConfettiAfterMs, [self, model] {
        model->showConfetti = true;
        model->onUpdate();
        if (self) emit self->showConfettiChanged();
    });
    // The pulse belongs to the moment on screen, so it comes even after an early close.
    runAfter(content_.isFirstTime ? kFirstAwardHapticMs : kRepeatAwardHapticMs,
             [] { HapticFeedback::instance().impact(HapticFeedback::Impact::Heavy); });
}

void BadgeRewardWidgetState::shareAchievement() {
    // Repeats the condition the view reads, so a call for another kind does nothing.
    if (!shareable()) return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // An absent title or currency travels as an empty string, an absent completion time as an
    // invalid QDateTime.
    const ShareAchievement share{content_.title.value_or(QString()), content_.currentAmount, content_.targetAmount,
                                 content_.createdAt, content_.targetDate, content_.currency.value_or(QString()),
                                 content_.badgeType, content_.completedAt.value_or(QDateTime())};
    // The dialog is shown over the page that is on top now; it comes back with that page.
    QPointer<RoutePageEntry> beneath = router->top();
    // Sharing again replaces the earlier handler. Two handlers remembering different pages could
    // otherwise disagree and flip the flag back and forth. The new one is connected before the
    // push, so that it sees the stack change the push causes.
    disconnect(router, &AppRouter::stackChanged, this, nullptr);
    connect(router, &AppRouter::stackChanged, this, [this, router, beneath] {
        // When the remembered page is destroyed the guarded pointer is null, which counts as not
        // covered and ends the suspension.
        const bool covered = beneath && router->top() != beneath.data();
        if (covered == suspended_) return;
        suspended_ = covered;
        emit suspendedChanged();
    });
    router->pushNamed(QStringLiteral("ShareAchievementCard"), shareAchievementQuery(share),
                      {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::TopToBottom, 600))}});
}

void BadgeRewardWidgetState::finish(bool showMilestones) { ViewDialogRequest::finishFor(this, showMilestones); }
