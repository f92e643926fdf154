/*
 * Finds the appearance to draw in, either from a given name or by asking the desktop over D-Bus.
 * Every failure on the D-Bus path ends in light, so callers of desktopAppearance need no error
 * handling.
 */
#include "widget_extension/views/widget_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// The call blocks its thread, so this bounds the wait; a timeout comes back as an error message
// and ends in light.
constexpr int kPortalTimeoutMs = 300;

// The portal wraps its answer in variants, one or two deep by version.
QVariant unwrapped(QVariant value) {
    // A number 1 wrapped twice takes two turns and comes out as 1; a value with no wrapper is
    // returned as it is.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

std::optional<WidgetAppearance> appearanceNamed(const QString& name) {
    if (name == u"dark") return WidgetAppearance::Dark;
    if (name == u"light") return WidgetAppearance::Light;
    return std::nullopt;
}

WidgetAppearance desktopAppearance() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return WidgetAppearance::Light;
    QDBusMessage read = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(read, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return WidgetAppearance::Light;
    // 1 prefers dark, 2 prefers light, 0 nothing.
    bool ok = false;
    const uint scheme = unwrapped(reply.arguments().first()).toUInt(&ok);
    return ok && scheme == 1 ? WidgetAppearance::Dark : WidgetAppearance::Light;
}
