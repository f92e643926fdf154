#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

// The home page's card that invites a user who still types every transaction to
// connect their bank: shown to a user of at least a week who looks at one wallet kept
// in dong, has no active connection and has not snoozed it, while the remote flag
// bankSyncEnabled is on. A tap opens the wallet's connect sheet; a tap or the close
// button hides it for 30 days. One lookup of the connections per state.
class BankSyncPromoCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 walletId MEMBER walletId WRITE setWalletId NOTIFY changed)
    Q_PROPERTY(QString walletName MEMBER walletName NOTIFY changed)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode WRITE setCurrencyCode NOTIFY changed)
    Q_PROPERTY(bool multipleWalletMode MEMBER multipleWalletMode WRITE setMultipleWalletMode NOTIFY changed)
    Q_PROPERTY(QDateTime profileCreatedAt MEMBER profileCreatedAt WRITE setProfileCreatedAt NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool sheetLoading READ sheetLoading NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
public:
    static constexpr qint64 kMinimumAgeSeconds = 7 * 24 * 3600;
    static constexpr qint64 kSnoozeMs = 30LL * 24 * 3600 * 1000;

    explicit BankSyncPromoCardState(QObject* parent = nullptr);

    qint64 walletId = 0;
    QString walletName;
    QString currencyCode;
    bool multipleWalletMode = false;
    QDateTime profileCreatedAt;  // invalid: unknown

    void setWalletId(qint64 id);
    void setCurrencyCode(const QString& code);
    void setMultipleWalletMode(bool on);
    void setProfileCreatedAt(const QDateTime& at);

    bool _eligible() const;
    bool shown() const;
    bool sheetLoading() const { return _sheetLoading; }
    bool ready() const { return _ready; }
    QString title() const;
    QString subtitle() const;

    // The card is built with every input: the lookup may run, now and on later changes.
    Q_INVOKABLE void start();
    QCoro::Task<void> _checkConnected();
    Q_INVOKABLE void tap();
    QCoro::Task<void> _onTap();
    Q_INVOKABLE void close();
    void _snooze();

signals:
    void changed();

private:
    // Each change of an input is a rebuild by the home page: a lookup may start.
    void inputsChanged();
    // Redraws the card; the first time it shows in this state, logs "bank_promo_shown".
    void refresh();

    bool _ready = false;
    bool _checking = false;
    bool _shownLogged = false;
    bool started_ = false;
    bool _sheetLoading = false;
};
