/*
 * Deletes the transaction it was handed, by client uuid or else by backend id, and tells the view
 * through signals how that went. setTransaction() stores the row, and runDelete() keeps the
 * deleting flag set around the awaited repository call, which also turns away a second run
 * meanwhile.
 */
#include "component/transactions/confirm_delete_transaction/confirm_delete_transaction_widget_state.h"

#include <QPointer>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {
const QString kTag = QStringLiteral("[TxnDelete]");
}

ConfirmDeleteTransactionWidgetState::ConfirmDeleteTransactionWidgetState(QObject* parent)
    : QObject(parent),
      model_(createModel<ConfirmDeleteTransactionModel>(
          ModelContext(), [] { return std::make_shared<ConfirmDeleteTransactionModel>(); })) {}

ConfirmDeleteTransactionWidgetState::~ConfirmDeleteTransactionWidgetState() { model_->maybeDispose(); }

void ConfirmDeleteTransactionWidgetState::setTransaction(const QVariantMap& row) {
    row_ = InputViewRow(QJsonObject::fromVariantMap(row));
    model_->onUpdate();
    emit transactionChanged();
}

void ConfirmDeleteTransactionWidgetState::setDeleting(bool deleting) {
    if (deleting == deleting_) return;
    deleting_ = deleting;
    emit deletingChanged();
}

QCoro::QmlTask ConfirmDeleteTransactionWidgetState::deleteTask() { return runDelete(); }

QCoro::Task<bool> ConfirmDeleteTransactionWidgetState::runDelete() {
    if (deleting_) co_return false;
    // The object can be destroyed while the delete is awaited, so after that each path checks self
    // before it touches a member.
    QPointer<ConfirmDeleteTransactionWidgetState> self = this;
    setDeleting(true);
    try {
        const QJsonValue uuid = row_.data().value(QStringLiteral("client_uuid"));
        std::optional<qint64> id;
        try {
            // An id that can't be read counts as no id, so a row with a client uuid can still be
            // deleted.
            id = row_.id();
        } catch (const std::exception&) {
            id.reset();
        }
        InputRepository& inputs = RepositoryRegistry::instance().input();
        if (uuid.isString() && !uuid.toString().isEmpty())
            co_await inputs.deleteByClientUuid(uuid.toString());
        else if (id)
            co_await inputs.deleteByServerId(*id);
        else
            // Nothing addresses the row: closing as if it were gone would be untrue.
            throw std::runtime_error("this transaction has no id to delete it by");
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("delete failed: ") + QString::fromUtf8(e.what()));
        if (!self) co_return false;
        setDeleting(false);
        // Failed to delete:
        showAppSnackBar(FFLocalizations::of().getText(QStringLiteral("common.delete_failed")) + QLatin1Char(' ') +
                        QString::fromUtf8(e.what()));
        co_return false;
    }
    // The delete went through even though this object is gone, so the result is still true.
    if (!self) co_return true;
    // Cleared before deleted() is emitted, so its handlers see deleting as false; no member is
    // used after that emit.
    setDeleting(false);
    emit deleted();
    co_return true;
}
