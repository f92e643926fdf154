#pragma once

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "component/wallet/wallet_rearrange/wallet_rearrange_model.h"

// The wallet order sheet: the user's active wallets (`walletList`, in the order the
// caller shows them) as a list the user drags into a new order, and their archived
// wallets below it. The order is the sequence of the user's own memberships. Every
// drop is saved at once; a drop during a save is folded into one more pass over the
// latest order, so the last order shown is the last written. Unarchiving here puts the
// wallet at the end of the list and saves the whole order.
class WalletRearrangeWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList walletList READ walletList WRITE setWalletList NOTIFY walletListChanged)
    // {walletId, name, sequence}, in display order.
    Q_PROPERTY(QVariantList wallets READ wallets NOTIFY walletsChanged)
    // {walletId, name}.
    Q_PROPERTY(QVariantList archivedRows READ archivedRows NOTIFY archivedChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // archived, unarchive: the texts written in code, in the current language.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit WalletRearrangeWidgetState(QObject* parent = nullptr);
    ~WalletRearrangeWidgetState() override;

    QVariantList walletList() const { return walletList_; }
    void setWalletList(const QVariantList& rows);
    QVariantList wallets() const;
    QVariantList archivedRows() const;
    bool saving() const { return saving_; }
    QVariantMap texts() const;

    // After the sheet's first frame: the list from `walletList`, then the archived rows.
    Q_INVOKABLE void start();
    QCoro::Task<void> load();
    // A drop: the item at oldIndex lands before the item at newIndex (of the list
    // before the drop; the list's size puts it last).
    Q_INVOKABLE void drop(int oldIndex, int newIndex);
    Q_INVOKABLE QCoro::QmlTask unarchive(qint64 walletId);
    QCoro::Task<void> runUnarchive(qint64 walletId);

signals:
    void walletListChanged();
    void walletsChanged();
    void archivedChanged();
    void savingChanged();
    void textsChanged();
    // The sheet has closed (sent by the view).
    void closed();

private:
    void _scheduleSave();
    QCoro::Task<void> saveLoop();
    void setSaving(bool saving);

    std::shared_ptr<WalletRearrangeModel> model_;
    QVariantList walletList_;
    QList<WalletViewWithMembersRow> archived_;
    QSet<qint64> unarchiving_;
    bool saving_ = false;
    bool saveAgain_ = false;
};
