#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/wallet/wallet_selection/wallet_selection_model.h"

// The sheet through which the user picks the wallet the data pages show. Single-wallet
// mode: a tap makes the wallet current, reloads its categories and closes the sheet.
// Multiple-wallet mode: a tap adds the wallet to the selection or removes it, and the
// sheet stays open. A locked wallet joins only after device authentication; wallets of
// another currency join only where the caller allows mixing. Every selected mark is
// read from the app state, so changes made elsewhere show at once.
class WalletSelectionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The caller's wallet rows (wallet_with_members), each as its column map.
    Q_PROPERTY(QVariantList walletList READ walletList WRITE setWalletList NOTIFY rowsChanged)
    Q_PROPERTY(bool allowMixedCurrency READ allowMixedCurrency WRITE setAllowMixedCurrency NOTIFY allowMixedCurrencyChanged)
    // What the sheet shows: name, currencyLine, isCredit, selected, in display order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool mismatchShown READ mismatchShown NOTIFY mismatchShownChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit WalletSelectionWidgetState(QObject* parent = nullptr);
    ~WalletSelectionWidgetState() override;

    QVariantList walletList() const;
    void setWalletList(const QVariantList& rows);
    void setWalletRows(const QList<WalletWithMembersRow>& rows);
    bool allowMixedCurrency() const { return allowMixedCurrency_; }
    void setAllowMixedCurrency(bool allow);
    QVariantList rows() const;
    bool mismatchShown() const { return mismatchShown_; }
    QVariantMap texts() const;
    const WalletSelectionModel& model() const { return *model_; }

    // A tap on the row at that index of `rows`. A tap while an earlier one still waits
    // (for authentication or categories) is ignored, so one wallet never joins twice.
    Q_INVOKABLE void tapWallet(int index);
    QCoro::Task<void> tap(int index);
    Q_INVOKABLE void closeMismatch();

signals:
    // After every change of the selection (the caller's onWalletChanged).
    void walletChanged();
    // A single-wallet switch is done: the view closes the sheet.
    void closeRequested();
    void rowsChanged();
    void allowMixedCurrencyChanged();
    void mismatchShownChanged();
    void textsChanged();

private:
    QCoro::Task<void> selectSingle(WalletWithMembersRow row);
    QCoro::Task<void> toggleMultiple(WalletWithMembersRow row);
    QCoro::Task<bool> loadCategories(qint64 walletId, QString type);
    QCoro::Task<bool> _verifyWalletAccess(bool isLocked);
    void showMismatch();

    QList<WalletWithMembersRow> shown_;  // not archived, by sequence
    QList<WalletWithMembersRow> all_;
    bool allowMixedCurrency_ = false;
    bool mismatchShown_ = false;
    bool tapping_ = false;
    std::shared_ptr<WalletSelectionModel> model_;
};
