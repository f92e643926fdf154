#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The receipt step's ten named animations: the entrances of the assistant's area, of
// each bubble, of the thumbnail and camera row, of the result list, of Retry and of
// Continue; the pulse of "Analyzing Image..."; and the avatar's return from the dark
// each scan starts. Made once per page, each with its controller, owned by `page`.
namespace ReceiptStepAnimations {

inline const QString kAvatarArea = QStringLiteral("avatarAreaOnPageLoadAnimation");
inline const QString kAvatarScan = QStringLiteral("avatarOnActionTriggerAnimation");
inline const QString kIdleBubble = QStringLiteral("idleBubbleOnPageLoadAnimation");
inline const QString kAnalysingBubble = QStringLiteral("analysingBubbleOnPageLoadAnimation");
inline const QString kAnalysingText = QStringLiteral("analysingTextOnPageLoadAnimation");
inline const QString kResultBubble = QStringLiteral("resultBubbleOnPageLoadAnimation");
inline const QString kScanRow = QStringLiteral("scanRowOnPageLoadAnimation");
inline const QString kResultList = QStringLiteral("resultListOnPageLoadAnimation");
inline const QString kRetryLink = QStringLiteral("retryLinkOnPageLoadAnimation");
inline const QString kContinueButton = QStringLiteral("continueButtonOnPageLoadAnimation");

// Name to AnimationInfo*.
QVariantMap make(QObject* page);

}  // namespace ReceiptStepAnimations
