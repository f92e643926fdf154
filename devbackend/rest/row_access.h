#pragma once

#include <QHash>
#include <QString>

#include "core/schema_catalog.h"

// Who may read and write which rows, as SQL conditions over a relation's own columns
// that use current_user_id(). A user sees their own rows, the rows of wallets they are
// a member of and of challenges they belong to; relations that hold nothing of anyone
// are readable by every signed-in user and writable by none. A row that names a wallet
// is read through the wallet's membership, on every road (REST, views, functions, the
// sync stream): its author's too, once they have left the wallet.
class RowAccess {
public:
    struct Rules {
        bool isPublic = false;  // readable by signed-in users, never writable
        bool anonymousReads = false;  // readable with the anonymous key too
        QString read;           // rows the caller may see, update or delete; what sync sends
        QString check;          // what an updated row must satisfy
        // What an inserted row, or one whose owner columns change, must satisfy. It
        // differs from `check` where the row itself would grant the access it needs.
        QString insertCheck;
        // What the owner column must hold whenever a write sets it (every insert does):
        // the caller, or no one. Membership of a shared wallet lets a user edit the
        // others' rows there, never write a row in someone else's name. Empty for
        // relations without an owner column.
        QString owner;
        // Rows only some of those who see them may write (insert, update, delete):
        // a wallet's categories and subcategories are its owner's to change. Empty:
        // whoever sees a row may write it.
        QString manage;
        // Rows only some of those who may write them may delete; empty: as `manage`.
        QString removal;

        // The rows the caller may update, judged on the row before the write.
        QString changeable() const { return manage.isEmpty() ? read : '(' + read + ") AND (" + manage + ')'; }
    };

    explicit RowAccess(const SchemaCatalog& catalog);
    const Rules& rules(const QString& relation) const;

    QString memberWallets() const { return memberWallets_; }

private:
    Rules rulesFor(const RelationInfo& relation) const;
    QString referenceChecks(const RelationInfo& relation) const;
    void addMembershipRules(const QString& ownWallets);
    // Rows only their owner (user_id) reads and writes, whatever wallet they name.
    void keepToOwner(const QString& relation);
    void addChallengeRules();

    const SchemaCatalog& catalog_;
    QString memberWallets_;
    QString memberChallenges_;
    QHash<QString, Rules> rules_;
    Rules denied_;
};
