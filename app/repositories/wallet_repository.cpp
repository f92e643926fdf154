/*
 * Routes wallet reads to the selected source and keeps writes in a fixed order. Reads through
 * current() and watch() follow the selection, while those through remote() go to the backend
 * whichever source is selected. The wallet and membership edits write to the backend, repeat the
 * change through mirror() and then call wrote(); an exception from the backend ends the method
 * before the local copy is touched. The static list comparison is also what WalletLocalSource uses
 * to hold back unchanged lists.
 */
#include "repositories/wallet_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "kivo/util/log.h"
#include "repositories/row_owner.h"

namespace {

const QString kTable = QStringLiteral("wallet");

// Gives a JSON value a text form for comparing rows.
QString valueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QStringLiteral("null");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // 17 significant digits are enough to tell any two doubles apart; with fewer, two slightly
    // different balances could read the same and a change would go unnoticed.
    case QJsonValue::Double: return QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::String: return v.toString();
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

}  // namespace

WalletRepository::WalletRepository(RepositoryRegistry& registry)
    : WalletRepository(registry.contextFor(kTable), std::make_unique<WalletRemoteSource>(registry.changes())) {}

WalletRepository::WalletRepository(RepositoryContext context, std::unique_ptr<WalletRemoteSource> remote)
    : sources_(std::move(context), std::move(remote)) {}

// Joins the columns as "key=value;" in sorted key order, so a row with id 42 and name Cash gives
// "id=42;name=Cash;" whatever order the keys were added in.
QString WalletRepository::rowSignature(const WalletViewWithMembersRow& row) {
    QStringList keys = row.data().keys();
    std::sort(keys.begin(), keys.end());
    QString signature;
    for (const QString& key : keys) signature += key + QLatin1Char('=') + valueText(row.data().value(key)) + QLatin1Char(';');
    return signature;
}

// Position counts: the same rows in another order are a different list, so a reordering is still
// emitted. The size check also keeps b[i] within range.
bool WalletRepository::sameWalletList(const Rows& a, const Rows& b) {
    if (&a == &b) return true;
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (rowSignature(a[i]) != rowSignature(b[i])) return false;
    }
    return true;
}

// Queries

QCoro::Task<WalletRepository::Rows> WalletRepository::queryWalletView(QString userId) {
    co_return co_await sources_.current().queryView(userId, false);
}

QCoro::Task<WalletRepository::Rows> WalletRepository::queryWalletViewById(qint64 walletId) {
    co_return co_await sources_.current().queryViewById(walletId);
}

Stream<WalletRepository::Rows> WalletRepository::watchWalletView(QString userId) { return watch(userId, false); }

Stream<WalletRepository::Rows> WalletRepository::watchArchivedWalletView(QString userId) { return watch(userId, true); }

Stream<WalletRepository::Rows> WalletRepository::watch(QString userId, bool archived) {
    std::function<Stream<Rows>(WalletSource&)> open = [userId, archived](WalletSource& s) {
        return s.watchView(userId, archived);
    };
    // The flag is false for the archived list only, whose watch shows the backend's rows without
    // waiting for the local database.
    return sources_.watch(std::move(open), !archived);
}

QCoro::Task<QList<WalletWithMembersRow>> WalletRepository::queryActiveWallets(QString userId) {
    // The fallback stands after the try block because C++ does not allow co_await inside a catch
    // handler. On success the co_return leaves before reaching it.
    try {
        co_return co_await sources_.remote().queryActiveWallets(userId);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[repository]"), QStringLiteral("wallet view failed, reading the wallet list: ") + QString::fromUtf8(e.what()));
    }
    const Rows rows = co_await queryWalletView(userId);
    QList<WalletWithMembersRow> wallets;
    wallets.reserve(rows.size());
    // The fallback rewraps the view row's JSON unchanged, so the result carries the columns of the
    // wallet view.
    for (const auto& row : rows) wallets.append(WalletWithMembersRow(row.data()));
    co_return wallets;
}

QCoro::Task<QList<WalletWithMembersRow>> WalletRepository::queryJoinedWallets(QString userId) {
    co_return co_await sources_.remote().queryJoinedWallets(userId);
}

QCoro::Task<WalletRepository::Rows> WalletRepository::queryArchivedWalletView(QString userId) {
    co_return co_await sources_.remote().queryView(userId, true);
}

QCoro::Task<WalletRepository::Rows> WalletRepository::queryRemainingWallets(QString userId) {
    // The two reads ask for opposite is_archived values. If either throws, the whole call fails,
    // so a caller never takes half the list for all of it.
    Rows rows = co_await sources_.remote().queryView(userId, false);
    rows += co_await sources_.remote().queryView(userId, true);
    co_return rows;
}

// Writes

QCoro::Task<WalletRow> WalletRepository::insert(QJsonObject data) {
    // The copy is made from the returned row, not from the data sent, because insertCopy needs the
    // id that the backend assigned.
    const WalletRow row = co_await sources_.remote().insert(withSignedInOwner(std::move(data)));
    std::function<QCoro::Task<void>(WalletLocalSource&)> copy = [row](WalletLocalSource& l) { return l.insertCopy(row); };
    co_await sources_.mirror(std::move(copy));
    // Reported last, so that a read it sets off comes after both the backend write and the local
    // copy.
    sources_.wrote();
    co_return row;
}

QCoro::Task<void> WalletRepository::update(qint64 walletId, QJsonObject data) {
    // An empty change ends here: no request, no local copy and no report to watches.
    if (data.isEmpty()) co_return;
    co_await sources_.remote().update(walletId, data);
    // Holds its own copy of the data, so it does not depend on the parameters while the mirror
    // runs.
    std::function<QCoro::Task<void>(WalletLocalSource&)> copy = [walletId, data](WalletLocalSource& l) {
        return l.updateCopy(walletId, data);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

QCoro::Task<void> WalletRepository::updateMember(QJsonObject data, QString userId, qint64 walletId) {
    // An empty user id cannot name a membership, so nothing is sent or reported.
    if (data.isEmpty() || userId.isEmpty()) co_return;
    co_await sources_.remote().updateMember(data, userId, walletId);
    std::function<QCoro::Task<void>(WalletLocalSource&)> copy = [data, userId, walletId](WalletLocalSource& l) {
        return l.updateMemberCopy(data, userId, walletId);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

QCoro::Task<void> WalletRepository::removeMember(QString userId, qint64 walletId) {
    if (userId.isEmpty()) co_return;
    co_await sources_.remote().removeMember(userId, walletId);
    std::function<QCoro::Task<void>(WalletLocalSource&)> copy = [userId, walletId](WalletLocalSource& l) {
        return l.removeMemberCopy(userId, walletId);
    };
    co_await sources_.mirror(std::move(copy));
    sources_.wrote();
}

// The mark goes through update(), which also repeats it locally and reports it. The two writes are
// separate requests: if the mark fails, no delete request is added, and if the second fails, the
// mark stays.
QCoro::Task<void> WalletRepository::requestDeletion(qint64 walletId, QString userId) {
    QJsonObject mark;
    mark.insert(QStringLiteral("to_be_deleted"), true);
    co_await update(walletId, mark);
    QJsonObject request;
    request.insert(QStringLiteral("wallet_id"), walletId);
    request.insert(QStringLiteral("user_id"), userId);
    co_await sources_.remote().insertDeleteRequest(request);
}

// Shared wallets

QCoro::Task<QList<WalletWithMembersRow>> WalletRepository::queryWalletMembers(std::optional<qint64> walletId) {
    co_return co_await sources_.remote().queryMembers(walletId);
}

QCoro::Task<QList<WalletMembersRow>> WalletRepository::queryMemberships(QString userId) {
    co_return co_await sources_.remote().queryMemberships(userId);
}

QCoro::Task<WalletRepository::Rows> WalletRepository::queryWalletViewAsMember(qint64 walletId, QString userId) {
    co_return co_await sources_.remote().queryViewOf(walletId, userId);
}

QCoro::Task<void> WalletRepository::joinWallet(qint64 walletId, QString userId, qint64 sequence) {
    QJsonObject row;
    row.insert(QStringLiteral("wallet_id"), walletId);
    row.insert(QStringLiteral("user_id"), userId);
    row.insert(QStringLiteral("role"), QStringLiteral("Member"));
    row.insert(QStringLiteral("sequence"), sequence);
    // Only the backend is written and nothing is mirrored, but wrote() still follows so that
    // watches on the backend read again.
    co_await sources_.remote().insertMember(row);
    sources_.wrote();
}

QCoro::Task<void> WalletRepository::linkBankAccount(std::optional<QString> loginIdentityId, qint64 walletId,
                                                   std::optional<QString> accountId, std::optional<QString> accountName) {
    // Only an absent identity stops here; an empty text is passed on as a value.
    if (!loginIdentityId) co_return;
    QJsonObject data;
    data.insert(QStringLiteral("wallet_id"), walletId);
    // An absent account is written as an explicit null, which clears a previous value; leaving the
    // key out would keep the old account on the row.
    data.insert(QStringLiteral("account_id"), accountId ? QJsonValue(*accountId) : QJsonValue());
    data.insert(QStringLiteral("account_name"), accountName ? QJsonValue(*accountName) : QJsonValue());
    co_await sources_.remote().linkBankAccounts(*loginIdentityId, data);
}
