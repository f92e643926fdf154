#include "auth/account_deletion.h"

#include "backend/supabase/supa_flow.h"
#include "kivo/util/log.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "services/powersync/power_sync_service.h"

QCoro::Task<QString> accountDeletionToken() {
    try {
        co_await SupaFlow::client().refreshSession();
    } catch (const std::exception&) {
        // The backend decides on the last known token.
    }
    try {
        co_return SupaFlow::client().accessToken().value_or(QString());
    } catch (const std::logic_error&) {
        co_return QString();  // the backend client is not set up yet: no token
    }
}

QCoro::Task<void> removeDeletedAccountsLocalCopy(QString userId) {
    // Messages the account queued offline would otherwise wait for it forever.
    PendingChatParseService::instance().removeUserItems(userId);
    try {
        co_await PowerSyncService::instance().removeLocalData(userId);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[auth]"),
                QStringLiteral("local data of the deleted account not removed: ") + QString::fromUtf8(e.what()));
    }
}
