/*
 * Builds wallet invitation links and reads the id back out of them, with both directions resting
 * on the same configured base address. Building joins base, fixed query and encoded id as plain
 * text; reading parses the link, compares it part by part with the base and then checks the id.
 * Nothing is kept between calls.
 */
#include "platform/deep_links/attribution_invite_link.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "platform/build_settings/build_settings.h"

namespace {

const QString kValueKey = QStringLiteral("deep_link_value");
const QString kInviteValue = QStringLiteral("invite");
const QString kIdKey = QStringLiteral("deep_link_sub1");
// The query every link carries, the id's key last so that the id ends the link.
const QString kFixedQuery = QStringLiteral("?deep_link_value=invite&af_force_deeplink=true&deep_link_sub1=");
constexpr int kMaxIdLength = 64;

bool isPlainToken(const QString& id) {
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return !id.isEmpty() && id.size() <= kMaxIdLength && token.match(id).hasMatch();
}

}  // namespace

// The id is not checked here: one that fails isPlainToken still gives a link, but inviteIdIn will
// not read it back.
QString AttributionInviteLink::forInvite(const QString& inviteId) {
    // The backend's ids are uuids, which encoding leaves as they are.
    return BuildSettings::instance().effectiveAttributionInviteLinkBase() + kFixedQuery +
           QString::fromLatin1(QUrl::toPercentEncoding(inviteId));
}

std::optional<QString> AttributionInviteLink::inviteIdIn(const QUrl& link) {
    const QUrl base(BuildSettings::instance().effectiveAttributionInviteLinkBase(), QUrl::StrictMode);
    // A null fragment means there is no '#'; a link ending in a bare '#' has an empty but not null
    // one and is refused.
    if (!link.isValid() || !base.isValid() || !link.userInfo().isEmpty() || !link.fragment().isNull()) return std::nullopt;
    // Ports are compared as written, and port() is -1 when none is named, so ":443" in the link
    // does not match an https base without it.
    if (link.scheme().toLower() != base.scheme().toLower() || link.host().toLower() != base.host().toLower() ||
        link.port() != base.port() || link.path() != base.path())
        return std::nullopt;
    const QUrlQuery query(link);
    const QStringList values = query.allQueryItemValues(kValueKey, QUrl::FullyDecoded);
    const QStringList ids = query.allQueryItemValues(kIdKey, QUrl::FullyDecoded);
    // Comparing whole lists refuses a repeated key: two "invite" values make a list of two. Other
    // query keys are ignored.
    if (values != QStringList{kInviteValue} || ids.size() != 1 || !isPlainToken(ids.first())) return std::nullopt;
    return ids.first();
}
