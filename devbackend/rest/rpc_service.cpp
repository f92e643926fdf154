#include "rest/rpc_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "auth/crypto.h"
#include "core/api_error.h"
#include "core/column_values.h"

HttpReply RpcService::call(const QString& name, const QByteArray& body, const Caller& caller) {
    if (caller.isAnonymous()) throw ApiError::permissionDenied("function " + name.left(60), true);
    const QJsonDocument doc = QJsonDocument::fromJson(body.isEmpty() ? QByteArray("{}") : body);
    if (!doc.isObject()) throw ApiError(400, "PGRST102", QStringLiteral("Empty or invalid json"));
    const QJsonObject args = doc.object();
    CallerScope scope(caller);
    QJsonValue result;
    if (name == "get_or_create_capture_alias") result = captureAlias(args, caller);
    else if (name == "register_push_token") result = registerPushToken(args, caller);
    else if (name == "unregister_push_token") result = unregisterPushToken(args, caller);
    else
        throw ApiError(404, "PGRST202",
                       QStringLiteral("Could not find the function public.%1 in the schema cache").arg(name.left(60)));
    // A scalar result is sent as its JSON text, the way the hosted backend answers.
    const QByteArray json = QJsonDocument(QJsonArray{result}).toJson(QJsonDocument::Compact);
    return HttpReply{200, json.mid(1, json.size() - 2), "application/json", {}, {}};
}

QJsonValue RpcService::captureAlias(const QJsonObject& args, const Caller& caller) {
    Q_UNUSED(caller);
    const QJsonValue walletArg = args.value("p_wallet_id");
    if (!walletArg.isDouble()) throw ApiError(400, "22023", QStringLiteral("p_wallet_id must be a wallet id"));
    const std::int64_t walletId = walletArg.toInteger();
    auto& db = db_.connection();
    WriteTransaction tx(db);
    // Only a member of the wallet gets (or makes) its alias.
    const auto member = db.query(("SELECT 1 WHERE ? IN " + access_.memberWallets()).toStdString(), {walletId});
    if (member.empty()) throw ApiError(403, "42501", QStringLiteral("not a member of this wallet"));
    const auto found = db.query("SELECT alias FROM _capture_aliases WHERE wallet_id = ?", {walletId});
    if (!found.empty()) return QString::fromStdString(std::get<std::string>(found[0][0]));
    const QString alias = "w" + QString::number(walletId) + '-' + Crypto::randomToken(6).toLower().remove('-').remove('_');
    db.run("INSERT INTO _capture_aliases(wallet_id, alias) VALUES (?, ?)", {walletId, alias.toStdString()});
    tx.commit();
    return alias;
}

QJsonValue RpcService::registerPushToken(const QJsonObject& args, const Caller& caller) {
    const QString token = args.value("p_token").toString();
    if (token.isEmpty()) throw ApiError(400, "22023", QStringLiteral("p_token is required"));
    auto& db = db_.connection();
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
    db.run("DELETE FROM _push_tokens WHERE token = ? AND user_id = ?",
           {args.value("p_token").toString().toStdString(), caller.userId.toStdString()});
    return QJsonValue::Null;
}
