#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class AnimationInfo;

// The home page's named animations: the entrances of the + button (or pill), the
// greeting's bubble, the period block, the notice and the offline banner, and the
// shimmer over the trend chart that the page starts itself. Made once per page, each
// with its controller, owned by `page`.
namespace HomeAnimations {

inline const QString kFloatingButton = QStringLiteral("floatingActionButtonOnPageLoadAnimation");
inline const QString kGreeting = QStringLiteral("containerOnPageLoadAnimation1");
inline const QString kPeriodBlock = QStringLiteral("columnOnPageLoadAnimation");
inline const QString kTrendShimmer = QStringLiteral("containerOnActionTriggerAnimation");
inline const QString kNotice = QStringLiteral("noticeToUserOnPageLoadAnimation");
inline const QString kOfflineBanner = QStringLiteral("containerOnPageLoadAnimation2");

// Name to AnimationInfo*.
QVariantMap make(QObject* page);

}  // namespace HomeAnimations
