#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "kivo/util/stream.h"

// A one-line row of wallet chips from which the owner picks exactly one wallet. It
// lists the signed-in user's active wallets live, always hands the owner a valid
// choice (the owner's, else the current wallet, else the first) and stores nothing.
//
// The row's own stream shares one subscription to the wallet list: it is paused while
// the row is not shown (no listener) and resumed when it shows again, never cancelled,
// so showing the row again does not start the query anew.
class WalletPickerRowState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The owner's choice: a wallet id, or nothing.
    Q_PROPERTY(QVariant selectedWalletId READ selectedWalletId WRITE setSelectedWalletId NOTIFY selectionChanged)
    // Whether the row is on screen; while it is not, the wallet list is paused.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool hasList READ hasList NOTIFY listChanged)
    // One chip per wallet: label and selected.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY listChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY listChanged)
    // Before the first list: the current wallet's name when it is known, else "".
    Q_PROPERTY(QString placeholderName READ placeholderName NOTIFY listChanged)
public:
    using Rows = QList<WalletViewWithMembersRow>;

    explicit WalletPickerRowState(QObject* parent = nullptr);
    ~WalletPickerRowState() override;

    QVariant selectedWalletId() const;
    void setSelectedWalletId(const QVariant& id);
    bool active() const { return listening_.isActive(); }
    void setActive(bool active);
    bool hasList() const { return lastList_.has_value(); }
    QVariantList chips() const;
    int selectedIndex() const;
    QString placeholderName() const;
    bool sourcePaused() const { return source_.isPaused(); }

    Q_INVOKABLE void tapChip(int index);
    // The scroll offset that centres the selected chip, clamped to the strip, the first
    // time the chip can be measured; null once done or when the move is under a pixel.
    Q_INVOKABLE QVariant _scrollToSelected(qreal chipX, qreal chipWidth, qreal viewportWidth, qreal contentWidth,
                                           qreal currentOffset);

signals:
    // The owner's onChanged: the chosen wallet's row as its column map.
    void changed(const QVariantMap& wallet);
    void selectionChanged();
    void activeChanged();
    void listChanged();

private:
    Stream<Rows> _walletStream();
    void receive(const Rows& rows);
    void _ensureSelection();

    std::optional<qint64> selected_;
    std::optional<Rows> lastList_;
    std::optional<StreamController<Rows>> shared_;
    Subscription<Rows> source_;
    Subscription<Rows> listening_;
    bool scrolledOnce_ = false;
};
