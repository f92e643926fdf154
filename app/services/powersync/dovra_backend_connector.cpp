#include "services/powersync/dovra_backend_connector.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPointer>

#include "backend/supabase/supa_flow.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/build_settings/build_settings.h"
#include "platform/sync_client/crud_set_aside.h"
#include "platform/sync_client/sync_database.h"

namespace {

const QString kUploadTag = QStringLiteral("[PowerSync upload]");

// Local writes to these tables repeat backend writes that already happened.
bool isMirroredTable(const QString& table) {
    static const QStringList mirrored{QStringLiteral("wallet"), QStringLiteral("wallet_members"),
                                      QStringLiteral("category"), QStringLiteral("subcategory"),
                                      QStringLiteral("profile")};
    return mirrored.contains(table);
}

// Columns that stay on the device or belong to the backend alone.
void removeLocalOnlyColumns(QJsonObject& columns) {
    columns.remove(QStringLiteral("server_id"));
    columns.remove(QStringLiteral("image_local_path"));
}

// The local table keeps truth values as 1/0; the backend columns are booleans.
void restoreTruthValues(QJsonObject& columns) {
    for (const char* name : {"is_audio", "is_onboarding", "is_recurring"}) {
        const QString key = QString::fromLatin1(name);
        const QJsonValue v = columns.value(key);
        if (v.isDouble()) columns.insert(key, v.toInteger() != 0);
    }
}

// Why an upload stopped between two requests without a refusal: the database closed,
// or its user is no longer the one signed in. The transaction stays queued for that user.
class UploadStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The session of the given user, refreshed first when asked or about to run out; stops
// when another user or nobody is signed in, or the session ends on refresh.
QCoro::Task<AuthSession> sessionOf(QString userId, bool refresh) {
    BackendClient& client = SupaFlow::client();
    const std::optional<AuthSession> current = client.currentSession();
    if (!current || current->userId() != userId || current->accessToken.isEmpty())
        throw UploadStopped("the database's user is not signed in");
    const qint64 now = Clock::instance().nowUtc().toSecsSinceEpoch();
    const bool runningOut = current->expiresAt > 0 && current->expiresAt <= now + 30;
    if (!refresh && !runningOut) co_return AuthSession(*current);
    AuthSession fresh;
    try {
        fresh = co_await client.refreshSession();
    } catch (const BackendError& e) {
        // A refused refresh ends the session (or another took its place); a network
        // failure is passed on, to be retried.
        if (e.status() >= 400 && e.status() < 500) throw UploadStopped("the session ended");
        throw;
    }
    if (fresh.userId() != userId || fresh.accessToken.isEmpty()) throw UploadStopped("another user signed in");
    co_return fresh;
}

// The requests of one upload: each carries the session of the database's user, with a
// time-out, and none goes out once the database has closed.
class OwnerRequests {
public:
    OwnerRequests(QString userId, SyncDatabase& database, int timeoutMs)
        : userId_(std::move(userId)), database_(&database), timeoutMs_(timeoutMs) {}

    // A refused session is refreshed and the request tried once more; what the second
    // answer refuses is passed on.
    QCoro::Task<QJsonValue> execute(PostgrestQuery query) {
        if (timeoutMs_ > 0) query.timeout(timeoutMs_);
        ensureOpen();
        const AuthSession session = co_await sessionOf(userId_, false);
        ensureOpen();
        std::optional<BackendError> refused;
        QJsonValue result;
        try {
            PostgrestQuery first = query;
            result = co_await SupaFlow::client().executeAs(std::move(first), session.accessToken);
        } catch (const BackendError& e) {
            const auto refusal = DovraBackendConnector::classify(e);
            if (e.status() == 0 || (refusal != DovraBackendConnector::Refusal::Session &&
                                    refusal != DovraBackendConnector::Refusal::Forbidden))
                throw;
            refused = e;
        }
        if (!refused) co_return result;
        logLine(kUploadTag, QStringLiteral("refused with this session, trying a fresh one: ") +
                                QString::fromUtf8(refused->what()));
        ensureOpen();
        const AuthSession fresh = co_await sessionOf(userId_, true);
        ensureOpen();
        result = co_await SupaFlow::client().executeAs(std::move(query), fresh.accessToken);
        co_return result;
    }

    void ensureOpen() const {
        if (!database_) throw UploadStopped("the database closed");
    }

private:
    QString userId_;
    QPointer<SyncDatabase> database_;
    int timeoutMs_;
};

QCoro::Task<QJsonArray> updateByKey(OwnerRequests& requests, const QString& table, const QString& key,
                                    const QString& id, const QJsonObject& columns, bool returnKeys) {
    PostgrestQuery query = SupaFlow::client().from(table);
    query.update(columns).eq(key, id);
    if (returnKeys) query.select(key);
    const QJsonValue result = co_await requests.execute(std::move(query));
    co_return result.toArray();
}

QCoro::Task<void> uploadPut(OwnerRequests& requests, const CrudEntry& entry) {
    QJsonObject columns = entry.opData;
    columns.insert(QStringLiteral("client_uuid"), entry.id);
    removeLocalOnlyColumns(columns);
    restoreTruthValues(columns);
    QJsonObject changes = columns;
    changes.remove(QStringLiteral("client_uuid"));
    const QString key = QStringLiteral("client_uuid");
    const QJsonArray updated = co_await updateByKey(requests, entry.table, key, entry.id, changes, true);
    if (!updated.isEmpty()) co_return;
    PostgrestQuery insert = SupaFlow::client().from(entry.table);
    insert.insert(columns);
    bool collided = false;
    try {
        co_await requests.execute(std::move(insert));
    } catch (const BackendError& e) {
        if (e.code() != QLatin1String("23505")) throw;
        collided = true;  // the row appeared in the meantime
    }
    if (collided) co_await updateByKey(requests, entry.table, key, entry.id, changes, false);
}

QCoro::Task<void> uploadEntry(OwnerRequests& requests, const CrudEntry& entry) {
    const QString key = entry.table == QLatin1String("input") ? QStringLiteral("client_uuid") : QStringLiteral("id");
    switch (entry.op) {
    case CrudEntry::Op::Delete: {
        PostgrestQuery query = SupaFlow::client().from(entry.table);
        query.remove().eq(key, entry.id);
        co_await requests.execute(std::move(query));
        break;
    }
    case CrudEntry::Op::Patch: {
        QJsonObject changes = entry.opData;
        removeLocalOnlyColumns(changes);
        changes.remove(QStringLiteral("version"));
        restoreTruthValues(changes);
        // A change of local-only columns alone has nothing to send.
        if (!changes.isEmpty()) co_await updateByKey(requests, entry.table, key, entry.id, changes, false);
        break;
    }
    case CrudEntry::Op::Put:
        co_await uploadPut(requests, entry);
        break;
    }
}

bool startsWithAny(const QString& code, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes) {
        if (code.startsWith(QLatin1String(p))) return true;
    }
    return false;
}

}  // namespace

DovraBackendConnector::DovraBackendConnector(QString userId, int requestTimeoutMs)
    : userId_(std::move(userId)), requestTimeoutMs_(requestTimeoutMs) {}

DovraBackendConnector::Refusal DovraBackendConnector::classify(const BackendError& error) {
    const int status = error.status();
    const QString code = error.code().isEmpty() ? QString::number(status) : error.code();
    // The session and the request's timing, not the data: these pass once the session
    // is refreshed or the backend has room again.
    if (status == 401 || code.startsWith(QLatin1String("PGRST3"))) return Refusal::Session;
    if (status == 403) return Refusal::Forbidden;
    if (status == 408 || status == 429) return Refusal::Transient;
    bool isNumber = false;
    const int numeric = code.toInt(&isNumber);
    if (isNumber && numeric >= 400 && numeric <= 499) {
        if (numeric == 401) return Refusal::Session;
        if (numeric == 403) return Refusal::Forbidden;
        if (numeric == 408 || numeric == 429) return Refusal::Transient;
        return Refusal::BadData;
    }
    if (startsWithAny(code, {"22", "23", "42", "PGRST1", "PGRST2"})) return Refusal::BadData;
    return Refusal::Transient;
}

QCoro::Task<std::optional<SyncCredentials>> DovraBackendConnector::fetchCredentials() {
    // Only this user's session may read into this user's database.
    AuthSession session;
    try {
        session = co_await sessionOf(userId_, false);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    SyncCredentials credentials;
    credentials.endpoint = BuildSettings::instance().effectiveSyncUrl();
    credentials.token = session.accessToken;
    if (session.expiresAt > 0) credentials.expiresAt = QDateTime::fromSecsSinceEpoch(session.expiresAt).toLocalTime();
    co_return credentials;
}

QCoro::Task<void> DovraBackendConnector::uploadData(SyncDatabase& database) {
    // The database may close (sign-out) while a request is out; stop touching it then.
    QPointer<SyncDatabase> guard(&database);
    const std::optional<CrudTransaction> transaction = co_await database.getNextCrudTransaction();
    if (!transaction || !guard) co_return;
    OwnerRequests requests(userId_, database, requestTimeoutMs_);
    std::optional<BackendError> refusal;
    try {
        for (const CrudEntry& entry : transaction->crud) {
            if (isMirroredTable(entry.table)) continue;
            co_await uploadEntry(requests, entry);
        }
    } catch (const BackendError& e) {
        if (e.status() == 0) throw;  // no answer at all: retried later
        refusal = e;
    } catch (const UploadStopped& e) {
        logLine(kUploadTag, QStringLiteral("stopped, the transaction stays queued: ") + QString::fromUtf8(e.what()));
        throw;
    }
    if (!guard) co_return;  // queued still; sent again, the same requests change nothing twice
    if (refusal) {
        const QString text = QString::fromUtf8(refusal->what());
        switch (classify(*refusal)) {
        case Refusal::BadData:
            break;
        case Refusal::Forbidden:
            // Refused again with a fresh session: this write will not pass, the rest may.
            logLine(kUploadTag, QStringLiteral("setting aside a transaction refused with a fresh session: ") + text);
            co_await setTransactionAside(database, transaction->transactionId, text);
            co_return;
        case Refusal::Session:
        case Refusal::Transient:
            logLine(kUploadTag, QStringLiteral("transient failure, will retry: ") + text);
            throw *refusal;
        }
        logLine(kUploadTag, QStringLiteral("discarding bad transaction (4xx): ") + text);
        CrashReporter::recordError(text, {}, QStringLiteral("PowerSync upload discarded a transaction"), false);
    }
    co_await database.completeTransaction(transaction->transactionId);
}
