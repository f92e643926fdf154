#include "app_pages/notification_capture/notification_capture_setup/notification_capture_setup_widget_state.h"

#include <QPointer>
#include <QUrl>

#include "platform/app_lifecycle/app_lifecycle.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/util/async.h"
#include "l10n/notification_capture_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/device_info/device_info.h"
#include "services/notification_capture/notification_capture_service.h"

namespace {
const QString kTag = QStringLiteral("[NotificationCapture]");
}  // namespace

NotificationCaptureSetupWidgetState::NotificationCaptureSetupWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("NotificationCaptureSetup")}});
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this,
            &NotificationCaptureSetupWidgetState::onApplicationState);
    startTask(_refreshPermission(), kTag);
    _checkBrand();
}

void NotificationCaptureSetupWidgetState::_checkBrand() {
    const std::optional<DeviceMaker> maker = DeviceInfo::instance().maker();
    if (!maker) return;
    const QString said = (maker->manufacturer + u' ' + maker->brand).toLower();
    static const char* const kBrands[] = {"xiaomi", "redmi", "poco", "oppo", "vivo", "realme"};
    for (const char* brand : kBrands) {
        if (said.contains(QLatin1String(brand))) {
            _brandHint = true;
            emit stateChanged();
            return;
        }
    }
}

void NotificationCaptureSetupWidgetState::setParameters(const QVariantMap& parameters) {
    if (parameters_ == parameters) return;
    parameters_ = parameters;
    emit parametersChanged();
}

QVariantMap NotificationCaptureSetupWidgetState::texts(const QString& languageCode) const {
    return NotificationCaptureStrings::page(languageCode);
}

QVariantMap NotificationCaptureSetupWidgetState::preview(const QString& languageCode) const {
    const bool vietnamese = languageCode.startsWith(QStringLiteral("vi"));
    QVariantMap p;
    p[QStringLiteral("bank1")] = vietnamese ? QStringLiteral("Vietcombank") : QStringLiteral("GCash");
    p[QStringLiteral("message1")] = vietnamese ? QStringLiteral("TK 1234 -95,000 VND. ND: GRAB*FOOD")
                                               : QStringLiteral("You paid PHP 250.00 to Jollibee.");
    p[QStringLiteral("bank2")] = vietnamese ? QStringLiteral("Techcombank") : QStringLiteral("BDO");
    p[QStringLiteral("message2")] = vietnamese ? QStringLiteral("TK 5678 +15,000,000 VND. ND: LUONG THANG 10")
                                               : QStringLiteral("Your account was credited PHP 15,000.00. Ref: PAYROLL");
    p[QStringLiteral("expensePayee")] = vietnamese ? QStringLiteral("Grab Food") : QStringLiteral("Jollibee");
    p[QStringLiteral("expenseAmount")] = vietnamese ? QStringLiteral("₫95,000") : QStringLiteral("₱250");
    p[QStringLiteral("incomePayee")] = vietnamese ? QStringLiteral("Techcombank") : QStringLiteral("BDO");
    p[QStringLiteral("incomeAmount")] = vietnamese ? QStringLiteral("₫15,000,000") : QStringLiteral("₱15,000");
    return p;
}

QString NotificationCaptureSetupWidgetState::sharedIconUrl(const QString& path) const {
    QStringList parts;
    for (const QString& part : path.split(u'/')) parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return categoryIconUrl(parts.join(u'/'));
}

void NotificationCaptureSetupWidgetState::continueToAccess() {
    _onAccessStep = true;
    emit stateChanged();
}

void NotificationCaptureSetupWidgetState::allowAccess() {
    // Connected once access is found granted on the way back.
    _connectOnReturn = true;
    NotificationCaptureService::instance().openPermissionSettings();
}

bool NotificationCaptureSetupWidgetState::back() {
    if (!backStaysOnPage()) return false;
    _onAccessStep = false;
    emit stateChanged();
    return true;
}

void NotificationCaptureSetupWidgetState::setCaptureOn(bool on) {
    NotificationCaptureService& service = NotificationCaptureService::instance();
    startTask(on ? service.connect(walletId()) : service.disconnect(), kTag);
    emit stateChanged();  // the switch is drawn off again: nothing reports capture as on
}

QCoro::Task<void> NotificationCaptureSetupWidgetState::_refreshPermission() {
    QPointer<NotificationCaptureSetupWidgetState> self(this);
    NotificationCaptureService& service = NotificationCaptureService::instance();
    const bool granted = co_await service.isPermissionGranted();
    const QList<CaptureApp> apps = co_await service.installedApps();
    QList<QString> packages;
    for (const CaptureApp& app : apps) packages << app.package;
    const QHash<QString, QByteArray> icons = co_await service.appIcons(packages);
    if (!self) co_return;
    if (granted && _connectOnReturn) {
        _connectOnReturn = false;
        co_await service.connect(walletId());
        if (!self) co_return;
    }
    _model->permissionGranted = granted;
    installedApps_ = apps;
    appIcons_ = icons;
    emit stateChanged();
}

void NotificationCaptureSetupWidgetState::onApplicationState(AppLifecycle::State state) {
    if (state == AppLifecycle::State::Resumed) startTask(_refreshPermission(), kTag);
}
