#include "services/powersync/dovra_backend_connector.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPointer>

#include "backend/supabase/supa_flow.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/analytics/crash_reporter.h"
#include "platform/build_settings/build_settings.h"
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

QCoro::Task<QJsonArray> updateByKey(const QString& table, const QString& key, const QString& id,
                                    const QJsonObject& columns, bool returnKeys) {
    BackendClient& client = SupaFlow::client();
    PostgrestQuery query = client.from(table);
    query.update(columns).eq(key, id);
    if (returnKeys) query.select(key);
    const QJsonValue result = co_await client.execute(std::move(query));
    co_return result.toArray();
}

QCoro::Task<void> uploadPut(const CrudEntry& entry, const QString& table) {
    QJsonObject columns = entry.opData;
    columns.insert(QStringLiteral("client_uuid"), entry.id);
    removeLocalOnlyColumns(columns);
    restoreTruthValues(columns);
    QJsonObject changes = columns;
    changes.remove(QStringLiteral("client_uuid"));
    const QString key = QStringLiteral("client_uuid");
    const QJsonArray updated = co_await updateByKey(table, key, entry.id, changes, true);
    if (!updated.isEmpty()) co_return;
    BackendClient& client = SupaFlow::client();
    PostgrestQuery insert = client.from(table);
    insert.insert(columns);
    bool collided = false;
    try {
        co_await client.execute(std::move(insert));
    } catch (const BackendError& e) {
        if (e.code() != QLatin1String("23505")) throw;
        collided = true;  // the row appeared in the meantime
    }
    if (collided) co_await updateByKey(table, key, entry.id, changes, false);
}

QCoro::Task<void> uploadEntry(const CrudEntry& entry) {
    const QString key = entry.table == QLatin1String("input") ? QStringLiteral("client_uuid") : QStringLiteral("id");
    switch (entry.op) {
    case CrudEntry::Op::Delete: {
        BackendClient& client = SupaFlow::client();
        PostgrestQuery query = client.from(entry.table);
        query.remove().eq(key, entry.id);
        co_await client.execute(std::move(query));
        break;
    }
    case CrudEntry::Op::Patch: {
        QJsonObject changes = entry.opData;
        removeLocalOnlyColumns(changes);
        changes.remove(QStringLiteral("version"));
        restoreTruthValues(changes);
        // A change of local-only columns alone has nothing to send.
        if (!changes.isEmpty()) co_await updateByKey(entry.table, key, entry.id, changes, false);
        break;
    }
    case CrudEntry::Op::Put:
        co_await uploadPut(entry, entry.table);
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

DovraBackendConnector::Refusal DovraBackendConnector::classify(const BackendError& error) {
    const int status = error.status();
    const QString code = error.code().isEmpty() ? QString::number(status) : error.code();
    // The session and the request's timing, not the data: these pass once the session
    // is refreshed or the backend has room again.
    if (status == 401 || status == 403 || code.startsWith(QLatin1String("PGRST3"))) return Refusal::SessionTransient;
    if (status == 408 || status == 429) return Refusal::Transient;
    bool isNumber = false;
    const int numeric = code.toInt(&isNumber);
    if (isNumber && numeric >= 400 && numeric <= 499) {
        if (numeric == 401 || numeric == 403) return Refusal::SessionTransient;
        if (numeric == 408 || numeric == 429) return Refusal::Transient;
        return Refusal::BadData;
    }
    if (startsWithAny(code, {"22", "23", "42", "PGRST1", "PGRST2"})) return Refusal::BadData;
    return Refusal::Transient;
}

QCoro::Task<std::optional<SyncCredentials>> DovraBackendConnector::fetchCredentials() {
    BackendClient& client = SupaFlow::client();
    std::optional<AuthSession> session = client.currentSession();
    if (!session) co_return std::nullopt;
    const qint64 now = Clock::instance().nowUtc().toSecsSinceEpoch();
    if (session->expiresAt > 0 && session->expiresAt <= now) {
        try {
            session = co_await client.refreshSession();
        } catch (const std::exception&) {
            co_return std::nullopt;
        }
    }
    if (!session || session->accessToken.isEmpty()) co_return std::nullopt;
    SyncCredentials credentials;
    credentials.endpoint = BuildSettings::instance().effectiveSyncUrl();
    credentials.token = session->accessToken;
    if (session->expiresAt > 0) credentials.expiresAt = QDateTime::fromSecsSinceEpoch(session->expiresAt).toLocalTime();
    co_return credentials;
}

QCoro::Task<void> DovraBackendConnector::uploadData(SyncDatabase& database) {
    // The database may close (sign-out) while a request is out; stop touching it then.
    QPointer<SyncDatabase> guard(&database);
    const std::optional<CrudTransaction> transaction = co_await database.getNextCrudTransaction();
    if (!transaction || !guard) co_return;
    std::optional<BackendError> refusal;
    try {
        for (const CrudEntry& entry : transaction->crud) {
            if (isMirroredTable(entry.table)) continue;
            co_await uploadEntry(entry);
        }
    } catch (const BackendError& e) {
        if (e.status() == 0) throw;  // no answer at all: retried later
        refusal = e;
    }
    if (refusal) {
        const QString text = QString::fromUtf8(refusal->what());
        switch (classify(*refusal)) {
        case Refusal::BadData:
            break;
        case Refusal::SessionTransient:
            logLine(kUploadTag, QStringLiteral("transient failure, will retry: ") + text);
            try {
                co_await SupaFlow::client().refreshSession();
            } catch (const std::exception&) {
                // The next attempt asks for a session again.
            }
            throw *refusal;
        case Refusal::Transient:
            logLine(kUploadTag, QStringLiteral("transient failure, will retry: ") + text);
            throw *refusal;
        }
        logLine(kUploadTag, QStringLiteral("discarding bad transaction (4xx): ") + text);
        CrashReporter::recordError(text, {}, QStringLiteral("PowerSync upload discarded a transaction"), false);
    }
    if (guard) co_await database.completeTransaction(transaction->transactionId);
}
