/*
 * Turns a link into a router location by trying the attribution invite link first, then the app's
 * own scheme, then two https paths on the web host. A link that fits none of them gives nullopt.
 * Hosts are read from the build settings at each call and compared in lower case.
 */
#include "platform/deep_links/deep_link_location.h"

#include <QUrl>

#include "platform/build_settings/build_settings.h"
#include "platform/deep_links/attribution_invite_link.h"

namespace {

// The query exactly as it came, so the router decodes it once.
QString locationOf(const QUrl& url) {
    // Decoding here would turn a "%26" inside a value into '&' and split the value in two.
    const QString path = url.path(QUrl::FullyEncoded);
    const QString query = url.query(QUrl::FullyEncoded);
    return (path.isEmpty() ? QStringLiteral("/") : path) + (query.isEmpty() ? QString() : QLatin1Char('?') + query);
}

}  // namespace

std::optional<QString> deepLinkLocation(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    // Its id becomes the one value of the route's query; nothing else of the link is kept.
    if (const std::optional<QString> inviteId = AttributionInviteLink::inviteIdIn(url))
        return QStringLiteral("/walletInvitation?inviteId=") + QString::fromLatin1(QUrl::toPercentEncoding(*inviteId));
    // Comes after the attribution test because that one compares the port with its base, which may
    // name one; the forms below take no port.
    if (!url.isValid() || !url.userInfo().isEmpty() || url.port() != -1) return std::nullopt;
    const BuildSettings& settings = BuildSettings::instance();
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (scheme == kDeepLinkScheme) {
        // The link's query is dropped here: "widget?x=1" also gives "/".
        if (host == QLatin1String("widget") && (url.path().isEmpty() || url.path() == QLatin1String("/")))
            return QStringLiteral("/");
        if (host == settings.deepLinkHost.toLower()) return locationOf(url);
        return std::nullopt;
    }
    if (scheme == QLatin1String("https") && host == settings.webHost.toLower()) {
        const QString path = url.path();
        // Paths must match exactly, so "/walletInvitation/" is refused.
        if (path == QLatin1String("/walletInvitation") || path == QLatin1String("/challengeInvitation"))
            return locationOf(url);
    }
    return std::nullopt;
}
