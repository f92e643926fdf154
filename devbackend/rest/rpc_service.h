#pragma once

#include <QJsonValue>
#include <QString>

#include "core/caller.h"
#include "core/database.h"
#include "core/http_reply.h"
#include "core/schema_catalog.h"
#include "rest/row_access.h"

// "/rest/v1/rpc/<name>": the remote procedures the app calls.
class RpcService {
public:
    RpcService(Database& db, const SchemaCatalog& catalog, const RowAccess& access)
        : db_(db), catalog_(catalog), access_(access) {}

    HttpReply call(const QString& name, const QByteArray& body, const Caller& caller);

private:
    QJsonValue captureAlias(const QJsonObject& args, const Caller& caller);
    // Makes the caller a member of the challenge: their "challenge" savings row and
    // membership in one transaction, once. Answers the caller's row of
    // challenge_members_savings_view with "already_member".
    QJsonValue joinChallenge(const QJsonObject& args, const Caller& caller);
    // What an invitation link shows any signed-in caller: {challenge_id,
    // challenge_title, inviter_name (the creator's), already_member}; null for an
    // unknown id. Nothing of the members.
    QJsonValue challengeInvitation(const QJsonObject& args, const Caller& caller);
    QJsonValue registerPushToken(const QJsonObject& args, const Caller& caller);
    QJsonValue unregisterPushToken(const QJsonObject& args, const Caller& caller);

    Database& db_;
    const SchemaCatalog& catalog_;
    const RowAccess& access_;
};
