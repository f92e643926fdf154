#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/wallet/confirm_remove_member/confirm_remove_member_model.h"

// Asks the owner before a member is removed from the wallet: "Confirm" deletes the
// membership (not the member's transactions) and sends `removed`; offline, or without
// the row's wallet and member, nothing happens and the dialog stays. A failed delete
// shows a message.
class ConfirmRemoveMemberWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap member READ member WRITE setMember NOTIFY memberChanged)
public:
    explicit ConfirmRemoveMemberWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    QVariantMap member() const { return row_.data().toVariantMap(); }
    void setMember(const QVariantMap& row);

    Q_INVOKABLE QCoro::QmlTask confirm();
    QCoro::Task<bool> runConfirm();

signals:
    void memberChanged();
    void removed();

private:
    WalletWithMembersRow row_{QJsonObject()};
    PageModel<ConfirmRemoveMemberModel> _model;
};
