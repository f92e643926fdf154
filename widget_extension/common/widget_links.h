#pragma once

#include <QString>
#include <QUrl>

// The deep links the widgets open, on the app's own scheme and deep-link host (the
// host the app's router accepts: DOVRA_DEEP_LINK_HOST, as for the app).
namespace WidgetLinks {

inline QString deepLinkHost() {
    const QString host = qEnvironmentVariable("DOVRA_DEEP_LINK_HOST");
    return host.isEmpty() ? QStringLiteral("open.dovra.app") : host;
}

// None when the host cannot form a link: the widget then has no tap target.
inline QUrl appLink(const QString& path, const QString& host = deepLinkHost()) {
    QUrl url;
    url.setScheme(QStringLiteral("dovramoneytracker"));
    url.setHost(host, QUrl::StrictMode);
    url.setPath(path);
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

inline QUrl islandLink() { return appLink(QStringLiteral("/dovra-island")); }
inline QUrl budgetLink() { return appLink(QStringLiteral("/budget")); }
inline QUrl summaryLink() { return QUrl(QStringLiteral("dovramoneytracker://widget")); }

}  // namespace WidgetLinks
