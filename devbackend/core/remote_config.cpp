/*
 * Layers three sources by inserting into one object, later ones replacing earlier: built-in
 * defaults, the local copy switch, then the operator's file.
 */
#include "core/remote_config.h"

#include "core/operator_file.h"
#include "core/schema_builder.h"

namespace RemoteConfig {

QJsonObject defaults() {
    // Some values are strings that themselves hold JSON text, such as "{}", and the table list is
    // one comma-separated string; an override should keep the same form.
    return QJsonObject{{"notice_enabled", false},
                       {"notice_text", "{}"},
                       {"minimum_app_version", "1.0.0"},
                       {"prompt_for_version", "1.0.0"},
                       {"release_notes", "{}"},
                       {"powersync_enabled", false},
                       {"powersync_tables", ""},
                       {"offline_chat_queue_enabled", true},
                       {"widgetPromoPlacement", "none"},
                       {"loadingAnimation", "default"},
                       {"emailCaptureOnboarding", true},
                       {"bankSyncEnabled", false},
                       {"supportedBanks", ""},
                       {"notificationCaptureApps", ""},
                       {"posthogSamplePercent", 15}};
}

QJsonObject values(const QString& file, bool localCopy) {
    QJsonObject out = defaults();
    if (localCopy) {
        out.insert("powersync_enabled", true);
        // Uses the same list as the change triggers, so the app is told of the tables whose
        // changes are logged.
        out.insert("powersync_tables", SchemaBuilder::syncedTables().join(','));
    }
    const std::optional<QJsonObject> overrides = readOperatorObject(file, "remote-config");
    if (!overrides) return out;
    // Each key is replaced whole, not merged inside; keys without a default are added too.
    for (auto it = overrides->begin(); it != overrides->end(); ++it) out.insert(it.key(), it.value());
    return out;
}

}  // namespace RemoteConfig
