#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "kivo/util/stream.h"

// The tile at the end of the home page's wallet strip that counts the user's archived
// wallets (hidden while there is none) and opens their sheet. It follows the
// repository's archived-wallet watch for as long as it exists; after an error it is
// hidden until the next list.
class ArchivedWalletsButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // The archived rows as column maps, for the sheet.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString label READ label NOTIFY rowsChanged)
public:
    using Rows = QList<WalletViewWithMembersRow>;
    explicit ArchivedWalletsButtonState(QObject* parent = nullptr);

    int count() const { return int(last_.size()); }
    QVariantList rows() const;
    // "Archived (n)".
    QString label() const;

signals:
    void rowsChanged();

private:
    void receive(const Rows& rows);

    Rows last_;
    Subscription<Rows> source_;
};
