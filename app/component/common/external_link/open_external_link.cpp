/*
 * Tries the opener first, and only when that fails logs the address, shows the caller's message
 * and returns false.
 */
#include "component/common/external_link/open_external_link.h"

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "platform/url_opener/url_opener.h"

bool openExternalLink(const QString& url, const QString& messageWhenUnopened) {
    if (UrlOpener::instance().open(url)) return true;
    logLine(QStringLiteral("[link]"), QStringLiteral("nothing opened ") + url);
    showAppSnackBar(messageWhenUnopened);
    return false;
}
