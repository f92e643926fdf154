/*
 * Gates product events behind a per-run switch that init turns on only when the key has the
 * expected prefix and this install is in the sample. Until then identify, reset, capture and
 * transactionAdded return without recording. Sample membership and the first-transaction flag live
 * in the preferences and outlast the run, while the switch, the configuration and the identified
 * user are static members that start afresh with each process.
 */
#include "platform/analytics/dovra_analytics.h"

#include <QRandomGenerator>
#include <algorithm>

#include "platform/analytics/analytics_sink.h"
#include "platform/build_settings/build_settings.h"
#include "platform/preferences/preferences_store.h"
#include "platform/remote_config/remote_config_util.h"

namespace {

const QString kProjectKeyPrefix = QStringLiteral("phc_");
const QString kInSampleKey = QStringLiteral("ph_in_sample");
const QString kFirstTransactionDoneKey = QStringLiteral("ph_first_transaction_done");
constexpr qsizetype kMaxTextLength = 500;

}  // namespace

QCoro::Task<void> DovraAnalytics::init() {
    try {
        const BuildSettings& settings = BuildSettings::instance();
        if (!settings.analyticsKey.startsWith(kProjectKeyPrefix)) co_return;
        PreferencesStore& prefs = PreferencesStore::instance();
        // getBool returns an optional, so this asks whether a decision is stored, not whether it
        // is true. Remote config is awaited only when the percentage is still needed for the draw.
        if (!prefs.getBool(kInSampleKey)) co_await remoteConfigReady();
        if (!_resolveInSample()) co_return;
        Config config;
        config.projectKey = settings.analyticsKey;
        config.host = settings.analyticsHost;
        // Set before _enabled, so code that finds analytics enabled also finds a configuration.
        _config = config;
        _enabled = true;
    } catch (...) {
        // Analytics stays off for this run.
    }
}

bool DovraAnalytics::_resolveInSample() {
    PreferencesStore& prefs = PreferencesStore::instance();
    if (const auto stored = prefs.getBool(kInSampleKey)) return *stored;
    // Clamped, so a configured 150 counts as 100 and a negative value as 0.
    const qint64 percent = std::clamp<qint64>(getRemoteConfigInt(QStringLiteral("posthogSamplePercent")), 0, 100);
    // bounded(100) draws 0 to 99. With 30 percent, the draws 0 to 29 are in, which is 30 of 100; 0
    // admits nobody and 100 admits everyone.
    const bool inSample = QRandomGenerator::global()->bounded(100) < percent;
    // Storing the draw fixes it for this install: a later change of the percentage affects only
    // installs that haven't drawn yet.
    prefs.setBool(kInSampleKey, inSample);
    return inSample;
}

// Asking uses the answer up: the first successful call stores the flag and returns true, and later
// ones return false. If setBool returns false, so does this.
bool DovraAnalytics::_consumeIsFirstTransaction() {
    PreferencesStore& prefs = PreferencesStore::instance();
    if (prefs.getBool(kFirstTransactionDoneKey).value_or(false)) return false;
    return prefs.setBool(kFirstTransactionDoneKey, true);
}

void DovraAnalytics::identify(const QString& userId) {
    // An id passed while analytics is off isn't remembered, so passing it again after init still
    // records it.
    if (!_enabled || userId.isEmpty() || _identifiedUserId == userId) return;
    _identifiedUserId = userId;
    AnalyticsSink::instance().record(AnalyticsChannel::Product, QStringLiteral("identify"),
                                     {{QLatin1String("user_id"), userId}});
}

void DovraAnalytics::reset() {
    if (!_enabled || !_identifiedUserId) return;
    _identifiedUserId.reset();
    AnalyticsSink::instance().record(AnalyticsChannel::Product, QStringLiteral("reset"));
}

void DovraAnalytics::capture(const QString& eventName, const QJsonObject& properties) {
    if (!_enabled) return;
    AnalyticsSink::instance().record(AnalyticsChannel::Product, eventName, properties);
}

void DovraAnalytics::transactionAdded(const QString& source, const std::optional<QString>& type,
                                      const std::optional<QString>& inputMode,
                                      const std::optional<bool>& isUncategorised,
                                      const std::optional<QString>& text) {
    Q_UNUSED(text);  // the user's own words stay on the device
    // Checked before the properties are built, because building them uses up the first-transaction
    // flag. A transaction added while analytics is off leaves the flag untouched.
    if (!_enabled) return;
    QJsonObject properties{{QLatin1String("source"), source},
                           {QLatin1String("is_first_ever"), _consumeIsFirstTransaction()}};
    // Absent values leave their key out altogether, so a missing is_uncategorised differs from
    // false.
    if (type) properties.insert(QLatin1String("type"), *type);
    if (inputMode) properties.insert(QLatin1String("input_mode"), *inputMode);
    if (isUncategorised) properties.insert(QLatin1String("is_uncategorised"), *isUncategorised);
    capture(QStringLiteral("transaction_added"), properties);
}

void DovraAnalytics::transactionRowAdded(const QString& source, const QJsonObject& row,
                                         const std::optional<QString>& inputMode,
                                         const std::optional<bool>& isUncategorised,
                                         const std::optional<QString>& text) {
    const QJsonValue type = row.value(QLatin1String("type"));
    // A missing, null or non-string type is passed on as absent, not as an empty string.
    transactionAdded(source, type.isString() ? std::optional<QString>(type.toString()) : std::nullopt, inputMode,
                     isUncategorised, text);
}

std::optional<QString> DovraAnalytics::truncate(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // Trimming comes before the cut, so surrounding spaces don't count towards the 500. Text of
    // spaces alone gives no value.
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed.left(kMaxTextLength);
}

// Clears only the static members; the sample decision and the first-transaction flag stay in the
// preferences.
void DovraAnalytics::resetForTesting() {
    _enabled = false;
    _identifiedUserId.reset();
    _config.reset();
}

bool dovraScreenRouteFilter(const QString& routeName, bool isPageRoute) {
    if (!isPageRoute || routeName.isEmpty()) return false;
    // The prefix test ignores case, so "OnboardingGoals" and "onboarding_goals" both pass. The
    // list below needs the exact name: "AskDovra" passes, "askdovra" doesn't.
    if (routeName.toLower().startsWith(QLatin1String("onboarding"))) return true;
    static const QStringList tracked = {QStringLiteral("AddTransactionChatMode"), QStringLiteral("AddTransactionManual"),
                                        QStringLiteral("AskDovra"), QStringLiteral("DovraAgent"),
                                        QStringLiteral("DataTools")};
    return tracked.contains(routeName);
}
