/*
 * Turns the route's parameter map and the app state's amount format into the texts, dates, badge
 * and progress of a shareable achievement card. Nothing derived is cached: the getters compute
 * from parameters_ and hideAmount_ on each read, and the single changed signal tells the view to
 * read them again. Two numbers, the current and the target amount, decide whether the card counts
 * as completed, and headline, duration line and progress follow from them. share() hands the
 * finished text to shareDovraCardById and holds sharing_ up for as long as that takes.
 */
#include "app_pages/social/share_achievement_card/share_achievement_card_widget_state.h"

#include <QPointer>
#include <QSet>
#include <algorithm>

#include "app_pages/social/share_achievement_card/share_dovra_card_by_id.h"
#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/param_text_forms.h"
#include "l10n/share_achievement_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "services/rewards/badge_period_checks.h"

namespace {
const QString kBadgeFolder = QStringLiteral("qrc:/qt/qml/Dovra/assets/images/rewards/");
}  // namespace

ShareAchievementCardWidgetState::ShareAchievementCardWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("ShareAchievementCard")}});
    // A change of the amount format or of the language shows at once.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &ShareAchievementCardWidgetState::changed);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ShareAchievementCardWidgetState::changed);
}

void ShareAchievementCardWidgetState::setParameters(const QVariantMap& parameters) {
    // An equal map stops here, so a binding that writes the same values again does not make the
    // view read the whole card anew.
    if (parameters == parameters_) return;
    parameters_ = parameters;
    emit changed();
}

void ShareAchievementCardWidgetState::setHideAmount(bool hide) {
    if (hide == hideAmount_) return;
    hideAmount_ = hide;
    emit changed();
}

QString ShareAchievementCardWidgetState::text(const QString& key) const { return FFLocalizations::of().getText(key); }

double ShareAchievementCardWidgetState::currentAmount() const {
    // The default stands in only when the key is absent from the map. A key that is present but
    // does not convert to a number gives 0.
    return parameters_.value(QStringLiteral("currentAmount"), 100.0).toDouble();
}

double ShareAchievementCardWidgetState::targetAmount() const {
    return parameters_.value(QStringLiteral("targetAmount"), 5000.0).toDouble();
}

std::optional<QDateTime> ShareAchievementCardWidgetState::dateParameter(const QString& name) const {
    const QString value = parameters_.value(name).toString();
    // An absent parameter and an empty one both end as no date, so callers have one case to test.
    if (value.isEmpty()) return std::nullopt;
    return dateTimeFromParamText(value);
}

QString ShareAchievementCardWidgetState::amountText(double amount) const {
    // The format is read at each call, which is why the constructor ties the app state's changed
    // signal to this object's own.
    const AmountFormatStruct format = FFAppState::instance().amountFormat();
    const QString currency = parameters_.value(QStringLiteral("currency"), QStringLiteral("$")).toString();
    return formatAmount(amount, format.shortForm(), currency, format.dotSeparator(), format.currencyAfter());
}

QString ShareAchievementCardWidgetState::kind() const {
    const QString type = parameters_.value(QStringLiteral("type"), QStringLiteral("debt")).toString();
    if (type == u"savings" || type == u"challenge" || type == u"loan_lent") return type;
    // The two spellings of a borrowed loan become one kind, and a type not listed becomes a debt:
    // "loan" gives "loan_borrowed", "xyz" gives "debt". Headline, badge and share text can
    // therefore rely on five kinds at most.
    if (type == u"loan_borrowed" || type == u"loan") return QStringLiteral("loan_borrowed");
    return QStringLiteral("debt");
}

QString ShareAchievementCardWidgetState::eventType() const {
    // Unlike kind(), this keeps "loan" as it came, so a share of type "loan" is logged as
    // "share_loan_success" and not under "loan_borrowed".
    static const QSet<QString> known{QStringLiteral("savings"), QStringLiteral("challenge"), QStringLiteral("debt"),
                                     QStringLiteral("loan"), QStringLiteral("loan_lent"), QStringLiteral("loan_borrowed")};
    const QString type = parameters_.value(QStringLiteral("type"), QStringLiteral("debt")).toString();
    return known.contains(type) ? type : QStringLiteral("debt");
}

bool ShareAchievementCardWidgetState::completed() const {
    // A target of 0 or less never counts as completed, even though any amount would reach it.
    return targetAmount() > 0 && currentAmount() >= targetAmount();
}

qreal ShareAchievementCardWidgetState::progress() const {
    // Guards the division below. The clamp then holds the bar within its ends: 6000 of 5000 gives
    // 1, and a negative amount gives 0.
    if (targetAmount() <= 0) return 0;
    return std::clamp(currentAmount() / targetAmount(), 0.0, 1.0);
}

QString ShareAchievementCardWidgetState::headline() const { return ShareAchievementStrings::headline(kind(), completed()); }

QString ShareAchievementCardWidgetState::goalTitle() const {
    const QString title = parameters_.value(QStringLiteral("title")).toString();
    return title.isEmpty() ? ShareAchievementStrings::myGoal() : title;
}

QString ShareAchievementCardWidgetState::percentLabel() const {
    return formatNumber(progress() * 100, FormatType::custom, DecimalType::automatic, QStringLiteral("###")) +
           QLatin1Char('%');
}

QString ShareAchievementCardWidgetState::bigFigure() const {
    // With the amounts hidden the percentage takes the place of the sum, so the card still shows
    // how far the goal has come.
    return hideAmount_ ? percentLabel() : amountText(currentAmount());
}

QString ShareAchievementCardWidgetState::ofTarget() const {
    return hideAmount_ ? QString() : ShareAchievementStrings::ofTarget(amountText(targetAmount()));
}

QString ShareAchievementCardWidgetState::durationLine() const {
    if (completed()) {
        const auto done = dateParameter(QStringLiteral("completedAt"));
        const auto created = dateParameter(QStringLiteral("createdAt"));
        // A completed goal needs both dates for its line. With one missing the line stays empty
        // and does not fall back to the target date.
        if (!done || !created) return {};
        return ShareAchievementStrings::completedIn(dateDaysDifference(*done, *created));
    }
    const auto target = dateParameter(QStringLiteral("targetDate"));
    if (!target) return {};
    const int daysLeft = dateMinusCurrent(target);
    // A target date that has passed gives no line, while 0 days left is still shown.
    if (daysLeft < 0) return {};
    return ShareAchievementStrings::daysToGo(daysLeft);
}

QString ShareAchievementCardWidgetState::startedDate() const {
    const auto created = dateParameter(QStringLiteral("createdAt"));
    return created ? dateTimeFormat(QStringLiteral("yMMMd"), created, FFLocalizations::of().languageCode()) : QString();
}

QString ShareAchievementCardWidgetState::rightFactKey() const {
    // The completion date goes before the target date, in the same order as in rightFactDate(), so
    // that label and date describe the same day. The choice rests on the dates alone, not on
    // completed().
    if (dateParameter(QStringLiteral("completedAt"))) return QStringLiteral("goal_detail.completed");  // "Completed"
    if (dateParameter(QStringLiteral("targetDate"))) return QStringLiteral("goal_detail.target");   // "Target"
    return {};
}

QString ShareAchievementCardWidgetState::rightFactDate() const {
    auto date = dateParameter(QStringLiteral("completedAt"));
    if (!date) date = dateParameter(QStringLiteral("targetDate"));
    return date ? dateTimeFormat(QStringLiteral("yMMMd"), date, FFLocalizations::of().languageCode()) : QString();
}

QUrl ShareAchievementCardWidgetState::badgeAsset() const {
    const QString k = kind();
    if (k == u"savings") return QUrl(kBadgeFolder + QStringLiteral("savings-badge.svg"));
    // The plain debt badge at the end also serves both loan kinds.
    if (k == u"challenge") return QUrl(kBadgeFolder + QStringLiteral("challenge-badge.svg"));
    return QUrl(kBadgeFolder + QStringLiteral("debt-badge.svg"));
}

int ShareAchievementCardWidgetState::badgeHeight() const { return kind() == u"challenge" ? 96 : 104; }

QString ShareAchievementCardWidgetState::shareText() const {
    return ShareAchievementStrings::shareText(kind(), goalTitle());
}

QCoro::QmlTask ShareAchievementCardWidgetState::shareTask() { return share(); }

QCoro::Task<bool> ShareAchievementCardWidgetState::share() {
    // A second tap while the first share is still running is answered with false and opens
    // nothing.
    if (sharing_) co_return false;
    sharing_ = true;
    emit changed();
    QPointer<ShareAchievementCardWidgetState> self(this);
    // Read before the await, because the page may be gone when the share ends and the event still
    // needs its type.
    const QString type = eventType();
    const bool shared = co_await shareDovraCardById(shareText());
    // Logged before the check of self, so a share that outlives the page is counted too. The
    // "_dismiss" event stands for each false answer, a picture that could not be made included.
    logFirebaseEvent(QStringLiteral("share_") + type + (shared ? QStringLiteral("_success") : QStringLiteral("_dismiss")));
    // The object was destroyed during the await: the answer is returned without touching a member.
    if (!self) co_return shared;
    lastShareResult_ = shared;
    sharing_ = false;
    emit changed();
    co_return shared;
}

void ShareAchievementCardWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
