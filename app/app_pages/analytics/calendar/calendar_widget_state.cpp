/*
 * Backs the calendar page: the first start() hooks the connectivity listener and logs the screen
 * view, and each connectivity callback goes out as connectionChanged.
 */
#include "app_pages/analytics/calendar/calendar_widget_state.h"

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "platform/analytics/log_firebase_event.h"

CalendarWidgetState::CalendarWidgetState(QObject* parent) : QObject(parent) {}

CalendarWidgetState::~CalendarWidgetState() { disposeConnectivityListener(); }

void CalendarWidgetState::start() {
    // A repeated call must not register the listener again or log a second view.
    if (started_) return;
    started_ = true;
    initConnectivityListener([this] { emit connectionChanged(); });
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Calendar")}});
}

void CalendarWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
