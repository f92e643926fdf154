/*
 * Deletes the transfer the page was given, with its partner where there is one. The page's row
 * yields the ids, the partner is looked up and checked, and one repository call deletes the
 * resulting list. The deleting flag spans these waits and bars a second run.
 */
#include "component/transfer/confirm_delete_transfer/confirm_delete_transfer_widget_state.h"

#include <QPointer>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

namespace {
const QString kTag = QStringLiteral("[TransferDelete]");
}

ConfirmDeleteTransferWidgetState::ConfirmDeleteTransferWidgetState(QObject* parent) : QObject(parent) {}

void ConfirmDeleteTransferWidgetState::setTransfer(const QVariantMap& row) {
    leg_ = InputViewRow(QJsonObject::fromVariantMap(row));
    emit transferChanged();
}

void ConfirmDeleteTransferWidgetState::setDeleting(bool deleting) {
    if (deleting == deleting_) return;
    deleting_ = deleting;
    emit deletingChanged();
}

QCoro::QmlTask ConfirmDeleteTransferWidgetState::deleteTask() { return runDelete(); }

// For leg 10 linked to 11, the result is 10 and 11 only if row 11 is a Transfer whose own link is
// 10; in the other cases it is 10 alone. A lookup that throws ends in runDelete's handler before
// the delete is sent.
QCoro::Task<QList<qint64>> ConfirmDeleteTransferWidgetState::idsToDelete(qint64 legId, std::optional<qint64> linkingId) {
    QList<qint64> ids{legId};
    if (!linkingId) co_return ids;
    const std::optional<InputRow> partner = co_await RepositoryRegistry::instance().input().queryByServerId(*linkingId);
    if (partner && partner->type() == QStringLiteral("Transfer") &&
        partner->getField<qint64>(QStringLiteral("linking_transfer_id")) == legId)
        ids.append(*linkingId);
    else
        logLine(kTag, QStringLiteral("the linked row is no partner of this leg; only the leg is deleted"));
    co_return ids;
}

QCoro::Task<bool> ConfirmDeleteTransferWidgetState::runDelete() {
    if (deleting_) co_return false;
    if (!ensureOnline()) co_return false;
    QPointer<ConfirmDeleteTransferWidgetState> self = this;
    // The id and the link are copied before the first wait, so a transfer set meanwhile does not
    // change what is deleted.
    const std::optional<qint64> legId = leg_.id();
    if (!legId) {
        logLine(kTag, QStringLiteral("the transfer has no id to delete it by"));
        co_return false;
    }
    const std::optional<qint64> linkingId = leg_.linkingTransferId();
    setDeleting(true);
    try {
        const QList<qint64> ids = co_await idsToDelete(*legId, linkingId);
        co_await RepositoryRegistry::instance().input().deleteConfirmedByServerIds(ids);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("delete failed: ") + QString::fromUtf8(e.what()));
        // The page may have been destroyed during the wait; its members are then off limits and no
        // message is shown.
        if (!self) co_return false;
        setDeleting(false);
        // Failed to delete:
        showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("common.delete_failed")) + QLatin1Char(' ') +
                        QString::fromUtf8(e.what()));
        co_return false;
    }
    // The rows are deleted even though the page is gone, so the answer is still true, but no
    // signal can be sent.
    if (!self) co_return true;
    setDeleting(false);
    emit deleted();
    co_return true;
}
