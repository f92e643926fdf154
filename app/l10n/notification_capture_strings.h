#pragma once

#include <QString>
#include <QVariantMap>

// The notification capture set-up page, in the ten languages: the two steps, the switch
// card, and the preview's category names.
namespace NotificationCaptureStrings {

QVariantMap page(const QString& languageCode);

}  // namespace NotificationCaptureStrings
