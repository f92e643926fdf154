#include "repositories/wallet_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "kivo/util/log.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/category_rows.h"
#include "repositories/local_mirror.h"
#include "repositories/local_sql.h"
#include "repositories/repository_registry.h"
#include "repositories/repository_stream.h"
#include "repositories/upgradable_stream.h"
#include "platform/sync_client/sync_database.h"
#include "auth/supabase_auth/signed_in_user.h"

namespace {

const QString kTable = QStringLiteral("wallet");
const QStringList kInsertColumns{"id",           "server_id", "user_id",  "name",        "initial_balance", "currency_code",
                              "currency_symbol", "type",   "to_be_deleted", "credit_limit", "due_date",   "created_at"};
const QStringList kTruthColumns{QStringLiteral("to_be_deleted"), QStringLiteral("is_locked"),
                                QStringLiteral("is_archived")};
const QStringList kWatchedTables{QStringLiteral("wallet"), QStringLiteral("wallet_members"), QStringLiteral("input")};
const QStringList kWalletColumns{"user_id",       "name", "initial_balance", "currency_code", "currency_symbol",
                                 "type",          "to_be_deleted", "credit_limit", "due_date"};
const QStringList kMemberColumns{"role", "join_at", "is_locked", "sequence", "is_archived", "user_name"};

const QString kActiveSql = QStringLiteral(
    "SELECT * FROM wallet_view_with_members WHERE member_user_id = ? AND (to_be_deleted IS NULL OR to_be_deleted = 0) "
    "AND (is_archived IS NULL OR is_archived = 0) ORDER BY sequence ASC, join_wallet_date ASC");
const QString kArchivedSql = QStringLiteral(
    "SELECT * FROM wallet_view_with_members WHERE member_user_id = ? AND (to_be_deleted IS NULL OR to_be_deleted = 0) "
    "AND is_archived = 1 ORDER BY sequence ASC, join_wallet_date ASC");

WalletRepository::Rows rowsFromSqlite(const SqlRows& rows) {
    WalletRepository::Rows out;
    for (const QJsonObject& row : rows) out << WalletViewWithMembersRow(withTruthValues(row, kTruthColumns));
    return out;
}

// A truth value as 1/0; a date-time text stays as it is (no move to UTC).
QVariant walletLocalValue(const QString&, const QJsonValue& value) { return sqlArgument(value); }

QString valueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QStringLiteral("null");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::String: return v.toString();
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

}  // namespace

WalletRepository::WalletRepository(RepositoryRegistry& registry) : context_(registry.contextFor(kTable)), mirror_(context_, kTable) {}

bool WalletRepository::localFirst() const { return context_.localFirst(); }

QString WalletRepository::rowSignature(const WalletViewWithMembersRow& row) {
    QStringList keys = row.data().keys();
    std::sort(keys.begin(), keys.end());
    QString signature;
    for (const QString& key : keys) signature += key + QLatin1Char('=') + valueText(row.data().value(key)) + QLatin1Char(';');
    return signature;
}

bool WalletRepository::sameWalletList(const Rows& a, const Rows& b) {
    if (&a == &b) return true;
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (rowSignature(a[i]) != rowSignature(b[i])) return false;
    }
    return true;
}

QCoro::Task<WalletRepository::Rows> WalletRepository::queryWalletViewFromServer(QString userId, bool archived) {
    SupabaseTable<WalletViewWithMembersRow>::ApplyQuery apply = [userId, archived](PostgrestQuery q) {
        q.eq(QStringLiteral("member_user_id"), userId)
            .eq(QStringLiteral("to_be_deleted"), false)
            .eq(QStringLiteral("is_archived"), archived)
            .order(QStringLiteral("sequence"), true)
            .order(QStringLiteral("join_wallet_date"), true);
        return q;
    };
    co_return co_await WalletViewWithMembersTable().queryRows(std::move(apply));
}

QCoro::Task<WalletRepository::Rows> WalletRepository::queryWalletView(QString userId) {
    if (!localFirst()) co_return co_await queryWalletViewFromServer(userId, false);
    const Rows local = rowsFromSqlite(co_await context_.local->db().getAll(kActiveSql, sqlArgs(userId)));
    if (!local.isEmpty()) co_return local;
    try {
        co_return co_await queryWalletViewFromServer(userId, false);
    } catch (const std::exception&) {
        co_return local;
    }
}

QCoro::Task<WalletRepository::Rows> WalletRepository::queryWalletViewById(qint64 walletId) {
    SupabaseTable<WalletViewWithMembersRow>::ApplyQuery byId = [walletId](PostgrestQuery q) {
        return q.eq(QStringLiteral("id"), walletId);
    };
    if (!localFirst()) co_return co_await WalletViewWithMembersTable().queryRows(std::move(byId), 1);
    const Rows local = rowsFromSqlite(co_await context_.local->db().getAll(
        QStringLiteral("SELECT * FROM wallet_view_with_members WHERE id = ? ORDER BY CASE WHEN member_user_id = ? "
                       "THEN 0 ELSE 1 END LIMIT 1"), sqlArgs(walletId, signedInUserId())));
    if (!local.isEmpty()) co_return local;
    try {
        co_return co_await WalletViewWithMembersTable().queryRows(std::move(byId), 1);
    } catch (const std::exception&) {
        co_return local;
    }
}

Stream<WalletRepository::Rows> WalletRepository::watchWalletView(QString userId) {
    return localFirst() ? watchWalletViewLocal(userId) : watchUpgradable(userId, false);
}

Stream<WalletRepository::Rows> WalletRepository::watchArchivedWalletView(QString userId) {
    return localFirst() ? watchArchivedWalletViewLocal(userId) : watchUpgradable(userId, true);
}

Stream<WalletRepository::Rows> WalletRepository::watchWalletViewLocal(QString userId) {
    Stream<SqlRows> source = context_.local->db().watch(kActiveSql, sqlArgs(userId), kWatchedTables);
    return RepositoryStream<Rows>::create([this, source, userId](RepositoryStream<Rows>::Ptr out) -> QCoro::Task<void> {
        // The last list emitted, so an unchanged result is not emitted again.
        auto last = std::make_shared<std::optional<Rows>>();
        std::function<QCoro::Task<std::optional<Rows>>(SqlRows)> map =
            [this, userId, last](SqlRows rows) -> QCoro::Task<std::optional<Rows>> {
            Rows result = rowsFromSqlite(rows);
            // While the first download runs the local view may still be empty.
            if (result.isEmpty()) {
                try {
                    result = co_await queryWalletViewFromServer(userId, false);
                } catch (const std::exception&) {
                }
            }
            if (*last && sameWalletList(**last, result)) co_return std::nullopt;
            *last = result;
            co_return result;
        };
        out->follow(source, std::move(map));
        co_return;
    });
}

Stream<WalletRepository::Rows> WalletRepository::watchArchivedWalletViewLocal(QString userId) {
    Stream<SqlRows> source = context_.local->db().watch(kArchivedSql, sqlArgs(userId), kWatchedTables);
    return RepositoryStream<Rows>::create([source](RepositoryStream<Rows>::Ptr out) -> QCoro::Task<void> {
        std::function<QCoro::Task<std::optional<Rows>>(SqlRows)> map =
            [](SqlRows rows) -> QCoro::Task<std::optional<Rows>> { co_return rowsFromSqlite(rows); };
        out->follow(source, std::move(map));
        co_return;
    });
}

Stream<WalletRepository::Rows> WalletRepository::watchUpgradable(QString userId, bool archived) {
    std::function<QCoro::Task<Rows>()> fromBackend = [this, userId, archived] {
        return queryWalletViewFromServer(userId, archived);
    };
    std::function<Stream<Rows>()> local = [this, userId, archived] {
        return archived ? watchArchivedWalletViewLocal(userId) : watchWalletViewLocal(userId);
    };
    // The archived list is shown from the backend at once.
    // On the backend the list is read again after every wallet write made here.
    RepositoryChanges* changes = context_.changes;
    std::function<Stream<Rows>()> remote = [fromBackend, changes] {
        Stream<int> ticks = changes->ticks(kTable);
        return RepositoryStream<Rows>::create([fromBackend, ticks](RepositoryStream<Rows>::Ptr out) -> QCoro::Task<void> {
            std::function<QCoro::Task<std::optional<Rows>>(int)> read =
                [fromBackend](int) -> QCoro::Task<std::optional<Rows>> {
                try {
                    co_return co_await fromBackend();
                } catch (const std::exception&) {
                    co_return std::nullopt;  // nothing to show this time
                }
            };
            out->follow(ticks, std::move(read));
            co_return;
        });
    };
    return upgradableStream(*context_.local, context_.localFirst, !archived, std::move(remote), std::move(local));
}

QCoro::Task<WalletRow> WalletRepository::insertOnlineMirrored(QJsonObject data) {
    const WalletRow row = co_await WalletTable().insert(data);
    const QJsonObject d = row.data();
    const QJsonValue toBeDeleted = d.value(QStringLiteral("to_be_deleted"));
    QVariantList values = sqlArgs(localIdText(d.value(QStringLiteral("id"))));
    for (qsizetype i = 1; i < kInsertColumns.size(); ++i) {
        const QString& column = kInsertColumns[i];
        if (column == QLatin1String("server_id")) values << sqlArgument(d.value(QStringLiteral("id")));
        else if (column == QLatin1String("to_be_deleted")) values << (toBeDeleted.isBool() && toBeDeleted.toBool() ? 1 : 0);
        else if (column == QLatin1String("created_at")) values << sqlArgument(localTimeText(d.value(column)));
        else values << sqlArgument(d.value(column));
    }
    co_await mirror_.replaceRow(kInsertColumns, values);
    context_.changes->wrote(kTable);
    co_return row;
}

QCoro::Task<void> WalletRepository::updateOnlineMirrored(qint64 walletId, QJsonObject data) {
    if (data.isEmpty()) co_return;
    SupabaseTable<WalletRow>::ApplyQuery match = [walletId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), walletId); };
    co_await WalletTable().update(data, std::move(match));
    co_await mirror_.updateById(kWalletColumns, walletId, data);
    context_.changes->wrote(kTable);
}

QCoro::Task<void> WalletRepository::updateMemberOnlineMirrored(QJsonObject data, QString userId, qint64 walletId) {
    if (data.isEmpty() || userId.isEmpty()) co_return;
    SupabaseTable<WalletMembersRow>::ApplyQuery match = [walletId, userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("wallet_id"), walletId).eq(QStringLiteral("user_id"), userId);
    };
    co_await WalletMembersTable().update(data, std::move(match));
    std::function<QCoro::Task<void>(SyncDatabase&)> mirror = [walletId, userId, data](SyncDatabase& db) -> QCoro::Task<void> {
        SqlAssignments set = sqlAssignments(data, kMemberColumns, walletLocalValue);
        if (set.isEmpty()) co_return;
        set.values << walletId << userId;
        co_await db.executeWithoutUpload(
            QStringLiteral("UPDATE wallet_members SET ") + set.joined() + QStringLiteral(" WHERE wallet_id = ? AND user_id = ?"),
            set.values);
    };
    co_await mirror_.run(std::move(mirror));
    context_.changes->wrote(kTable);
}

QCoro::Task<void> WalletRepository::deleteMemberOnlineMirrored(QString userId, qint64 walletId) {
    if (userId.isEmpty()) co_return;
    SupabaseTable<WalletMembersRow>::ApplyQuery match = [walletId, userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("wallet_id"), walletId).eq(QStringLiteral("user_id"), userId);
    };
    co_await WalletMembersTable().delete_(std::move(match));
    std::function<QCoro::Task<void>(SyncDatabase&)> mirror = [walletId, userId](SyncDatabase& db) -> QCoro::Task<void> {
        co_await db.executeWithoutUpload(
            QStringLiteral("DELETE FROM wallet_members WHERE wallet_id = ? AND user_id = ?"), sqlArgs(walletId, userId));
    };
    co_await mirror_.run(std::move(mirror));
    context_.changes->wrote(kTable);
}

QCoro::Task<QList<WalletWithMembersRow>> WalletRepository::queryActiveWallets(QString userId) {
    SupabaseTable<WalletWithMembersRow>::ApplyQuery filter = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("member_user_id"), userId)
            .eq(QStringLiteral("to_be_deleted"), false)
            .eq(QStringLiteral("is_archived"), false)
            .order(QStringLiteral("sequence"), true);
    };
    try {
        co_return co_await WalletWithMembersTable().queryRows(std::move(filter));
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[repository]"), QStringLiteral("wallet view failed, reading the wallet list: ") + QString::fromUtf8(e.what()));
    }
    const Rows rows = co_await queryWalletView(userId);
    QList<WalletWithMembersRow> wallets;
    wallets.reserve(rows.size());
    for (const auto& row : rows) wallets.append(WalletWithMembersRow(row.data()));
    co_return wallets;
}
