#include "services/invite_links/invite_links.h"

#include <QUrl>
#include <QUrlQuery>

#include "platform/build_settings/build_settings.h"

namespace {

QString link(const QString& path, const QString& parameter, const QString& id) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(BuildSettings::instance().webHost);
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem(parameter, QString::fromUtf8(QUrl::toPercentEncoding(id)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

}  // namespace

QString InviteLinks::wallet(const QString& inviteId) {
    return link(QStringLiteral("/walletInvitation"), QStringLiteral("inviteId"), inviteId);
}

QString InviteLinks::challenge(const QString& challengeId) {
    return link(QStringLiteral("/challengeInvitation"), QStringLiteral("challengeId"), challengeId);
}
