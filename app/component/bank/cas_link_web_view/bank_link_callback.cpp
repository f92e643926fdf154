/*
 * Recognises the app's callback among the addresses a web view visits and extracts its token and
 * state. read() demands https, the web host or a subdomain, and the exact path; address() builds a
 * URL from the same path, so the two agree.
 */
#include "component/bank/cas_link_web_view/bank_link_callback.h"

#include <QUrlQuery>

namespace {

std::optional<QString> nonEmpty(const QUrlQuery& query, const QString& key) {
    if (!query.hasQueryItem(key)) return std::nullopt;
    const QString value = query.queryItemValue(key, QUrl::FullyDecoded);
    if (value.isEmpty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<BankLinkCallback> BankLinkCallback::read(const QUrl& address, const QString& webHost) {
    if (!address.isValid() || webHost.isEmpty()) return std::nullopt;
    if (address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return std::nullopt;
    const QString host = address.host().toLower();
    const QString domain = webHost.toLower();
    // The leading dot keeps lookalikes out: with domain "a.b", host "x.a.b" passes but "xa.b" does
    // not.
    if (host != domain && !host.endsWith(QLatin1Char('.') + domain)) return std::nullopt;
    // An exact match, so a trailing slash or a longer path is not a callback.
    if (address.path() != kPath) return std::nullopt;
    const QUrlQuery query(address);
    return BankLinkCallback{nonEmpty(query, QStringLiteral("publicToken")), nonEmpty(query, QStringLiteral("state"))};
}

QUrl BankLinkCallback::address(const QString& webHost) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(webHost);
    url.setPath(kPath);
    return url;
}
