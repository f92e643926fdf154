/*
 * Answers calls to named server functions: the call is matched by name to a handler, which reads
 * its arguments from a JSON object and returns one JSON value. Anonymous callers are turned away
 * first, and bad input or a refusal leaves as an ApiError. The handlers run their own SQL and do
 * not apply the RowAccess write rules, so each must itself limit what it touches to the caller.
 * Those that write several related rows, or look before they write, do so in one transaction.
 */
#include "rest/rpc_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "auth/crypto.h"
#include "core/api_error.h"
#include "core/column_values.h"
#include "rest/sql_builder.h"

HttpReply RpcService::call(const QString& name, const QByteArray& body, const Caller& caller) {
    if (caller.isAnonymous()) throw ApiError::permissionDenied("function " + name.left(60), true);
    // An empty body counts as an object without arguments, so the handler decides what is missing;
    // a top-level array or malformed text is refused below.
    const QJsonDocument doc = QJsonDocument::fromJson(body.isEmpty() ? QByteArray("{}") : body);
    if (!doc.isObject()) throw ApiError(400, "PGRST102", QStringLiteral("Empty or invalid json"));
    const QJsonObject args = doc.object();
    // Must stay alive while the handler runs: captureAlias tests membership through SQL that uses
    // current_user_id(), not through its caller argument.
    CallerScope scope(caller);
    QJsonValue result;
    if (name == "get_or_create_capture_alias") result = captureAlias(args, caller);
    else if (name == "join_challenge") result = joinChallenge(args, caller);
    else if (name == "challenge_invitation") result = challengeInvitation(args, caller);
    else if (name == "register_push_token") result = registerPushToken(args, caller);
    else if (name == "unregister_push_token") result = unregisterPushToken(args, caller);
    else
        throw ApiError(404, "PGRST202",
                       QStringLiteral("Could not find the function public.%1 in the schema cache").arg(name.left(60)));
    // A scalar result is sent as its JSON text, the way the hosted backend answers.
    const QByteArray json = QJsonDocument(QJsonArray{result}).toJson(QJsonDocument::Compact);
    // QJsonDocument holds only an array or object at the top, so the value was wrapped in an array
    // and the two brackets are cut off here: [null] becomes null, and ["w12-ab"] becomes "w12-ab"
    // with its quotes.
    return HttpReply{200, json.mid(1, json.size() - 2), "application/json", {}, {}};
}

QJsonValue RpcService::captureAlias(const QJsonObject& args, const Caller& caller) {
    Q_UNUSED(caller);
    const QJsonValue walletArg = args.value("p_wallet_id");
    if (!walletArg.isDouble()) throw ApiError(400, "22023", QStringLiteral("p_wallet_id must be a wallet id"));
    // A number that is no whole integer, such as 12.5, becomes 0 and then has to pass the
    // membership test as wallet 0.
    const std::int64_t walletId = walletArg.toInteger();
    auto& db = db_.connection();
    WriteTransaction tx(db);
    // Only a member of the wallet gets (or makes) its alias.
    const auto member = db.query(("SELECT 1 WHERE ? IN " + access_.memberWallets()).toStdString(), {walletId});
    if (member.empty()) throw ApiError(403, "42501", QStringLiteral("not a member of this wallet"));
    const auto found = db.query("SELECT alias FROM _capture_aliases WHERE wallet_id = ?", {walletId});
    // Returning without a commit loses nothing, since only reads have happened so far; later calls
    // for a wallet keep getting the stored alias.
    if (!found.empty()) return QString::fromStdString(std::get<std::string>(found[0][0]));
    // For wallet 12 and a token "aB-3_x" this gives "w12-ab3x": dashes and underscores are dropped
    // from the token, so its length can vary.
    const QString alias = "w" + QString::number(walletId) + '-' + Crypto::randomToken(6).toLower().remove('-').remove('_');
    db.run("INSERT INTO _capture_aliases(wallet_id, alias) VALUES (?, ?)", {walletId, alias.toStdString()});
    tx.commit();
    return alias;
}

QJsonValue RpcService::registerPushToken(const QJsonObject& args, const Caller& caller) {
    const QString token = args.value("p_token").toString();
    if (token.isEmpty()) throw ApiError(400, "22023", QStringLiteral("p_token is required"));
    auto& db = db_.connection();
    // The values are positional and must follow the table's column order. A conflicting row is
    // replaced whole, keeping nothing of the old one: a missing platform or language becomes empty
    // text, a missing notification flag 0, and a missing app version null.
    db.run("INSERT OR REPLACE INTO _push_tokens VALUES (?, ?, ?, ?, ?, ?, ?)",
           {token.toStdString(), caller.userId.toStdString(), args.value("p_platform").toString().toStdString(),
            args.value("p_language").toString().toStdString(),
            std::int64_t(args.value("p_notifications_enabled").toBool() ? 1 : 0),
            args.value("p_app_version").isString() ? SqlValue{args.value("p_app_version").toString().toStdString()}
                                                   : SqlValue{},
            ColumnValues::nowTimestampTz().toStdString()});
    return QJsonValue::Null;
}

QJsonValue RpcService::unregisterPushToken(const QJsonObject& args, const Caller& caller) {
    auto& db = db_.connection();
    // Both token and user must match, so a caller cannot remove a token registered to someone
    // else. The answer is null whether or not a row was deleted.
    db.run("DELETE FROM _push_tokens WHERE token = ? AND user_id = ?",
           {args.value("p_token").toString().toStdString(), caller.userId.toStdString()});
    return QJsonValue::Null;
}

QJsonValue RpcService::joinChallenge(const QJsonObject& args, const Caller& caller) {
    const QString challengeId = args.value("p_challenge_id").toString();
    if (challengeId.isEmpty()) throw ApiError(400, "22023", QStringLiteral("p_challenge_id is required"));
    auto& db = db_.connection();
    const std::string uid = caller.userId.toStdString();
    const std::string id = challengeId.toStdString();
    // The savings row and the membership that points at it are committed together, so a failure
    // between them does not leave a savings row without its membership.
    WriteTransaction tx(db);
    // Whoever holds the invitation link knows the id; it is all joining takes.
    if (db.query("SELECT 1 FROM challenge WHERE id = ?", {id}).empty())
        throw ApiError(404, "P0002", QStringLiteral("no such challenge"));
    const bool alreadyMember =
        !db.query("SELECT 1 FROM challenge_members WHERE challenge_id = ? AND user_id = ?", {id, uid}).empty();
    // Joining again writes nothing and still returns the caller's row, so a repeated call is
    // harmless.
    if (!alreadyMember) {
        const std::string now = ColumnValues::nowTimestampTz().toStdString();
        // The type 'challenge' is also what RowAccess demands of the savings row behind a directly
        // written membership; the returned id links the two rows.
        const auto savings = db.query(
            "INSERT INTO savings (user_id, type, created_at) VALUES (?, 'challenge', ?) RETURNING id", {uid, now});
        db.run("INSERT INTO challenge_members (challenge_id, user_id, savings_id, created_at) VALUES (?, ?, ?, ?)",
               {id, uid, savings[0][0], now});
    }
    const RelationInfo* view = catalog_.relation("challenge_members_savings_view");
    QJsonObject row;
    if (view) {
        SqlBuilder builder(*view);
        // Names and values are paired by position below, so outputColumns and selectList must get
        // the same (empty) selection.
        const auto columns = builder.outputColumns({});
        const auto found = db.query(("SELECT " + builder.selectList({}) + " FROM " + builder.table() +
                                     " WHERE challenge_id = ? AND user_id = ?")
                                        .toStdString(),
                                    {id, uid});
        // The emptiness test in the loop condition guards found[0]; without a matching view row
        // the reply holds just already_member.
        for (size_t i = 0; !found.empty() && i < columns.size(); ++i)
            row.insert(columns[i].alias, ColumnValues::toJson(view->column(columns[i].column), found[0][i]));
    }
    row.insert("already_member", alreadyMember);
    tx.commit();
    // Sent after the commit, so that whoever reacts can already read the new rows, and skipped
    // when nothing changed.
    if (!alreadyMember) db_.notifyChanged();
    return row;
}

QJsonValue RpcService::challengeInvitation(const QJsonObject& args, const Caller& caller) {
    const QString challengeId = args.value("p_challenge_id").toString();
    if (challengeId.isEmpty()) throw ApiError(400, "22023", QStringLiteral("p_challenge_id is required"));
    auto& db = db_.connection();
    // The link's id is all it takes to see what it invites to: the title and who made
    // it, never the members or their savings.
    const auto found = db.query(
        "SELECT c.id, c.title, p.name, EXISTS (SELECT 1 FROM challenge_members m WHERE m.challenge_id = c.id "
        "AND m.user_id = ?) FROM challenge c LEFT JOIN profile p ON p.id = c.user_id WHERE c.id = ?",
        {caller.userId.toStdString(), challengeId.toStdString()});
    // An unknown id is answered with null here, whereas joinChallenge fails with 404.
    if (found.empty()) return QJsonValue::Null;
    // The inviter's name is null when the creator has no profile row (LEFT JOIN), and std::get on
    // a null would throw, so anything but text becomes JSON null.
    const auto text = [](const SqlValue& v) {
        return std::holds_alternative<std::string>(v) ? QJsonValue(QString::fromStdString(std::get<std::string>(v)))
                                                      : QJsonValue(QJsonValue::Null);
    };
    QJsonObject invitation;
    invitation.insert("challenge_id", text(found[0][0]));
    invitation.insert("challenge_title", text(found[0][1]));
    invitation.insert("inviter_name", text(found[0][2]));
    invitation.insert("already_member", std::get<std::int64_t>(found[0][3]) != 0);
    return invitation;
}
