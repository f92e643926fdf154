#include "services/notification_capture/captured_notification.h"

QString captureParseStateText(CaptureParseState state) {
    switch (state) {
    case CaptureParseState::pending: return QStringLiteral("CaptureParseState.pending");
    case CaptureParseState::parsed: return QStringLiteral("CaptureParseState.parsed");
    case CaptureParseState::notTransaction: return QStringLiteral("CaptureParseState.notTransaction");
    case CaptureParseState::failed: return QStringLiteral("CaptureParseState.failed");
    }
    return {};
}
