#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// Product analytics, sent only for a sampled share of installs and only once set-up
// has succeeded in this run. Every call is fire-and-forget and swallows its errors.
class DovraAnalytics {
public:
    // What set-up configured; session replay never carries unmasked screen content.
    struct Config {
        QString projectKey;
        QString host;
        bool preloadFeatureFlags = false;
        bool sendFeatureFlagEvents = false;
        bool captureApplicationLifecycleEvents = false;
        bool sessionReplay = true;
        bool maskAllTexts = true;
        bool maskAllImages = true;
        double sessionReplaySampleRate = 0.02;
    };

    // Decides sample membership once per install and turns analytics on in the sample.
    static QCoro::Task<void> init();

    static void identify(const QString& userId);
    static void reset();
    static void capture(const QString& eventName, const QJsonObject& properties = {});

    // "transaction_added". What the user typed is never sent: it is private.
    static void transactionAdded(const QString& source, const std::optional<QString>& type = std::nullopt,
                                 const std::optional<QString>& inputMode = std::nullopt,
                                 const std::optional<bool>& isUncategorised = std::nullopt,
                                 const std::optional<QString>& text = std::nullopt);
    // The same for a transaction row just written: its type is the row's "type", when
    // it has one.
    static void transactionRowAdded(const QString& source, const QJsonObject& row,
                                    const std::optional<QString>& inputMode = std::nullopt,
                                    const std::optional<bool>& isUncategorised = std::nullopt,
                                    const std::optional<QString>& text = std::nullopt);

    // Trimmed text, cut to 500 characters; absent when nothing is left.
    static std::optional<QString> truncate(const std::optional<QString>& text);

    static bool enabled() { return _enabled; }
    static std::optional<Config> config() { return _config; }

    // Back to the state at process start (tests only).
    static void resetForTesting();

private:
    static bool _resolveInSample();
    static bool _consumeIsFirstTransaction();

    static inline bool _enabled = false;
    static inline std::optional<QString> _identifiedUserId;
    static inline std::optional<Config> _config;
};

// Which pushed page routes get a product-analytics screen view: the onboarding pages
// and the assistant, entry and data-tool pages.
bool dovraScreenRouteFilter(const QString& routeName, bool isPageRoute = true);
