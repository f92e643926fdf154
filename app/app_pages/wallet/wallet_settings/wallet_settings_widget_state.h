#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// The wallet settings page, always for the current wallet (`wallet`, a view row):
// details and categories for the owner, members, the lock, the ways transactions
// arrive by themselves (forwarded e-mail, and for VND wallets a bank connection), and
// from the menu archive or restore, delete (owner) or leave (member). Lock and archive
// are the user's own membership's. Every write checks the connection first; a failed
// lock write puts the switch back and says so, and turning the lock off asks for the
// device's authentication. Archiving writes first, then moves the selection off the
// wallet, then leaves the page.
class WalletSettingsWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap wallet READ wallet WRITE setWallet NOTIFY walletChanged)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY walletChanged)
    Q_PROPERTY(qint64 walletId READ walletId NOTIFY walletChanged)
    // The user's own membership flags.
    Q_PROPERTY(bool archived READ archived NOTIFY membershipChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY membershipChanged)
    // The marks of the rows, from the page's loads and the bank flow.
    Q_PROPERTY(bool emailCaptureUsed READ emailCaptureUsed NOTIFY marksChanged)
    Q_PROPERTY(bool bankConnected READ bankConnected NOTIFY marksChanged)
    Q_PROPERTY(bool bankLoading READ bankLoading NOTIFY marksChanged)
    Q_PROPERTY(bool showBankConnect READ showBankConnect NOTIFY marksChanged)
    Q_PROPERTY(int addMethodCount READ addMethodCount NOTIFY marksChanged)
    // The texts written in code, in the current language.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit WalletSettingsWidgetState(QObject* parent = nullptr);

    QVariantMap wallet() const { return row_.data().toVariantMap(); }
    void setWallet(const QVariantMap& row);
    bool isOwner() const;
    qint64 walletId() const { return row_.id().value_or(0); }
    bool archived() const { return archived_; }
    bool locked() const { return locked_; }
    bool emailCaptureUsed() const { return emailCaptureUsed_; }
    bool bankConnected() const { return bankConnected_; }
    bool bankLoading() const { return bankLoading_; }
    // The wallet's currency code, upper-cased.
    QString walletCurrency() const;
    bool showBankConnect() const;
    int addMethodCount() const { return showBankConnect() ? 2 : 1; }
    QVariantMap texts() const;

    // The page is shown: the loads start and the archived flag is taken from the row.
    Q_INVOKABLE void pageShown();
    // The three loads of the opening, awaited together (tests).
    QCoro::Task<void> loadMarks();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void openDetails();
    Q_INVOKABLE void openCategories();
    Q_INVOKABLE QCoro::QmlTask setLock(bool value);
    QCoro::Task<void> _onLockChanged(bool value);
    Q_INVOKABLE QCoro::QmlTask toggleArchive();
    QCoro::Task<void> _toggleArchive();
    // The bank row: the wallet's bank connect sheet.
    Q_INVOKABLE QCoro::QmlTask connectBank();
    QCoro::Task<void> _connectBank();

signals:
    void walletChanged();
    void membershipChanged();
    void marksChanged();
    void textsChanged();

private:
    QCoro::Task<void> _loadBankConnected();
    QCoro::Task<void> _loadBankSyncInvite();
    QCoro::Task<void> _loadEmailCaptureUsed();
    QCoro::Task<void> _persistLock(bool value, bool previous);
    // The first other active wallet becomes the only selected one, out of multiple-wallet mode.
    QCoro::Task<void> _switchOffArchivedWallet(qint64 walletId);
    void setLocked(bool locked);

    WalletViewWithMembersRow row_{QJsonObject()};
    bool archived_ = false;
    bool locked_ = false;
    bool bankInvited_ = false;
    bool bankConnected_ = false;
    bool bankLoading_ = false;
    bool emailCaptureUsed_ = false;
};
