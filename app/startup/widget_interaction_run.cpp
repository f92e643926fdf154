/*
 * Runs one widget interaction from start to end, each step awaited before the next. The quick add
 * comes last because it works with what the earlier steps set up.
 */
#include "startup/widget_interaction_run.h"

#include <QUrl>

#include "kivo/internationalization/ff_localizations.h"
#include "platform/build_settings/build_settings.h"
#include "platform/widget_store/widget_store.h"
#include "services/widget_quick_add/widget_quick_add_service.h"
#include "startup/ff_dev_environment_values.h"

QCoro::Task<void> runWidgetInteraction(QString interaction, StartupServices services) {
    // The environment values load before the backend client starts.
    co_await FFDevEnvironmentValues::instance().initialize();
    // Without the backend the add is told to fail; the step itself never stops it.
    try {
        co_await services.supaFlowInitialize();
    } catch (...) {
    }
    co_await FFLocalizations::initialize();
    co_await services.appStateInitialize();
    // The store's group is named before the quick add can touch the store.
    WidgetStore::setGroupId(BuildSettings::instance().appGroupId);
    co_await WidgetQuickAddService::quickAddCallback(QUrl(interaction));
}
