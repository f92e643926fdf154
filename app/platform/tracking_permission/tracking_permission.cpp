/*
 * Starts DovraMeta only after the tracking permission request has finished, whatever status it
 * returns.
 */
#include "platform/tracking_permission/tracking_permission.h"

#include "platform/analytics/dovra_meta.h"

QCoro::Task<TrackingPermission::Status> TrackingPermission::request() {
    co_return status();
}

QCoro::Task<void> requestATT() {
    co_await TrackingPermission::request();
    DovraMeta::start();
}
