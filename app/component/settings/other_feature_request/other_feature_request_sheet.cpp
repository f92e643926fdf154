/*
 * Opens the suggestion sheet's QML view over the given window and waits until it closes, passing
 * no result on.
 */
#include "component/settings/other_feature_request/other_feature_request_sheet.h"

#include <QUrl>

#include "kivo/presenter/window_sheet.h"

QCoro::Task<void> showOtherFeatureRequestSheet(QQuickWindow* window) {
    const QUrl view(QStringLiteral("qrc:/qt/qml/Dovra/component/settings/other_feature_request/OtherFeatureRequestWidget.qml"));
    co_await openWindowSheet(window, view);
}
