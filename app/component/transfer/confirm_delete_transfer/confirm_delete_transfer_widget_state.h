#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_view.h"
#include "component/transfer/confirm_delete_transfer/confirm_delete_transfer_model.h"

// Asks before a transfer is deleted, then deletes both of its legs in one request.
// The partner named by linking_transfer_id goes with the leg only when it is a
// Transfer row that links back to the leg, so an unrelated row is never touched and
// no lone leg is left behind. Reports `deleted`; the edit page behind then closes.
class ConfirmDeleteTransferWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap transfer READ transfer WRITE setTransfer NOTIFY transferChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
public:
    explicit ConfirmDeleteTransferWidgetState(QObject* parent = nullptr);

    QVariantMap transfer() const { return leg_.data().toVariantMap(); }
    void setTransfer(const QVariantMap& row);
    bool deleting() const { return deleting_; }

    // The Confirm button; true when deleted.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    void transferChanged();
    void deletingChanged();
    void deleted();

private:
    QCoro::Task<QList<qint64>> idsToDelete(qint64 legId, std::optional<qint64> linkingId);
    void setDeleting(bool deleting);

    InputViewRow leg_{QJsonObject()};
    bool deleting_ = false;
    PageModel<ConfirmDeleteTransferModel> _model;
};
