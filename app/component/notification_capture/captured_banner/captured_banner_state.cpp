/*
 * Gives QML the number of pending captures. Nothing is cached: each read asks the service, and the
 * service's change signal is passed on as pendingCountChanged.
 */
#include "component/notification_capture/captured_banner/captured_banner_state.h"

#include "services/notification_capture/notification_capture_service.h"

CapturedBannerState::CapturedBannerState(QObject* parent) : QObject(parent) {
    connect(&NotificationCaptureService::instance(), &NotificationCaptureService::pendingCapturesChanged, this,
            &CapturedBannerState::pendingCountChanged);
}

int CapturedBannerState::pendingCount() const { return NotificationCaptureService::instance().pendingCaptures().size(); }
