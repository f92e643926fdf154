/*
 * Reads the signed-in user's profile once to decide whether the bank entry shows, and opens the
 * export and import sheets. pageShown starts the read, whose result reaches the page through
 * profileChanged; both sheets go through openSheet, which signals when they close.
 */
#include "app_pages/utilities/data_tools/data_tools_widget_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/export/export_sheet.h"
#include "component/import/import_sheet.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {
const QString kTag = QStringLiteral("[DataTools]");
}  // namespace

bool DataToolsWidgetState::showBankEntry() const {
    // An unread profile and an empty result both show the entry; only a first row that says false
    // hides it.
    if (!profileRows_ || profileRows_->isEmpty()) return true;
    return profileRows_->first().allowTesting() != false;
}

void DataToolsWidgetState::pageShown() {
    // The flag is set before the read starts, so a repeated call neither reports the screen nor
    // reads again, even after a failure.
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("DataTools")}});
    startTask(loadProfile(), kTag);
}

QCoro::Task<void> DataToolsWidgetState::loadProfile() {
    QPointer<DataToolsWidgetState> self(this);
    QList<ProfileWithDovraPersonalityRow> rows;
    try {
        rows = co_await RepositoryRegistry::instance().profile().queryWithPersonality(signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("profile not read: ") + QString::fromUtf8(e.what()));
        // profileRows_ stays unset and nothing is signalled.
        co_return;
    }
    if (!self) co_return;
    profileRows_ = std::move(rows);
    emit profileChanged();
}

QCoro::QmlTask DataToolsWidgetState::openExport(QQuickWindow* window) { return openSheet(&showExportSheet, window); }

QCoro::QmlTask DataToolsWidgetState::openImport(QQuickWindow* window) { return openSheet(&showImportSheet, window); }

QCoro::Task<void> DataToolsWidgetState::openSheet(ShowSheet show, QQuickWindow* window) {
    QPointer<DataToolsWidgetState> self(this);
    co_await show(window);
    // The page may have gone while the sheet was open, so the signal depends on the pointer.
    if (self) emit sheetClosed();
}

void DataToolsWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
