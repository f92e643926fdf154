/*
 * Records each requested address, then passes on only those that parse strictly and carry a
 * scheme.
 */
#include "platform/url_opener/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
UrlOpener* installed = nullptr;
}

UrlOpener& UrlOpener::instance() {
    static UrlOpener system;
    return installed ? *installed : system;
}

void UrlOpener::install(UrlOpener* opener) { installed = opener; }

bool UrlOpener::open(const QString& url) {
    opened_.append(url);
    const QUrl address(url, QUrl::StrictMode);
    // Text such as "example.com/a" parses as a valid relative URL, so the scheme is checked too.
    if (!address.isValid() || address.scheme().isEmpty()) return false;
    return openWithSystem(address);
}

bool UrlOpener::openWithSystem(const QUrl& address) { return QDesktopServices::openUrl(address); }
