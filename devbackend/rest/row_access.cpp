#include "rest/row_access.h"

#include <QStringList>

#include "rest/sql_builder.h"

namespace {

bool has(const SchemaCatalog& catalog, const QString& relation, const QStringList& columns) {
    const RelationInfo* r = catalog.relation(relation);
    if (!r) return false;
    for (const QString& c : columns) {
        if (!r->hasColumn(c)) return false;
    }
    return true;
}

}  // namespace

RowAccess::RowAccess(const SchemaCatalog& catalog) : catalog_(catalog) {
    denied_.read = denied_.check = denied_.insertCheck = QStringLiteral("0");
    QStringList wallets;
    if (has(catalog, "wallet_members", {"wallet_id", "user_id"}))
        wallets << "SELECT wallet_id FROM wallet_members WHERE user_id = current_user_id()";
    if (has(catalog, "wallet", {"id", "user_id"})) wallets << "SELECT id FROM wallet WHERE user_id = current_user_id()";
    memberWallets_ = wallets.isEmpty() ? QStringLiteral("(SELECT NULL WHERE 0)") : '(' + wallets.join(" UNION ") + ')';
    QStringList challenges;
    if (has(catalog, "challenge_members", {"challenge_id", "user_id"}))
        challenges << "SELECT challenge_id FROM challenge_members WHERE user_id = current_user_id()";
    if (has(catalog, "challenge", {"id", "user_id"}))
        challenges << "SELECT id FROM challenge WHERE user_id = current_user_id()";
    memberChallenges_ =
        challenges.isEmpty() ? QStringLiteral("(SELECT NULL WHERE 0)") : '(' + challenges.join(" UNION ") + ')';
    // Budgets and categories first: link and subcategory rows refer to them.
    for (const QString& first : {QStringLiteral("budget"), QStringLiteral("category")}) {
        if (const RelationInfo* r = catalog.relation(first)) rules_.insert(first, rulesFor(*r));
    }
    for (const RelationInfo& r : catalog.relations()) {
        if (!rules_.contains(r.name)) rules_.insert(r.name, rulesFor(r));
    }
    for (const RelationInfo& r : catalog.relations()) {
        Rules& rules = rules_[r.name];
        if (rules.insertCheck.isEmpty()) rules.insertCheck = rules.check;
        if (!r.isView && !rules.isPublic && r.hasColumn("user_id"))
            rules.owner = QStringLiteral("user_id IS NULL OR user_id = current_user_id()");
    }
    // Only a wallet's owner changes its categories and subcategories; its members
    // read them.
    if (has(catalog, "wallet", {"id", "user_id"})) {
        const QString ownWallets = "(SELECT id FROM wallet WHERE user_id = current_user_id())";
        if (has(catalog, "category", {"wallet_id"})) rules_["category"].manage = "wallet_id IN " + ownWallets;
        if (has(catalog, "subcategory", {"category_id"}) && has(catalog, "category", {"id", "wallet_id"}))
            rules_["subcategory"].manage =
                "category_id IN (SELECT id FROM category WHERE wallet_id IN " + ownWallets + ')';
        // Only the owner invites: members see the wallet's invitations, never write them.
        if (has(catalog, "wallet_invites", {"wallet_id"}))
            rules_["wallet_invites"].manage = "wallet_id IS NOT NULL AND wallet_id IN " + ownWallets;
        if (has(catalog, "wallet_members", {"wallet_id", "user_id", "role"})) addMembershipRules(ownWallets);
        // The wallet row (name, currency, deletion mark) is its owner's; so is asking
        // for the wallet's deletion.
        rules_["wallet"].manage = "user_id IS current_user_id()";
        if (has(catalog, "wallet_delete_request", {"wallet_id"}))
            rules_["wallet_delete_request"].manage = "wallet_id IS NOT NULL AND wallet_id IN " + ownWallets;
    }
    // A bank link holds its user's sign-in to the bank: only that user reads or changes it,
    // also in a shared wallet.
    if (has(catalog, "finverse", {"user_id"})) {
        Rules& bank = rules_["finverse"];
        bank.read = "user_id IS current_user_id()";
        bank.check = bank.insertCheck = "(" + bank.read + ") AND (wallet_id IS NULL OR wallet_id IN " + memberWallets_ + ')';
    }
    if (has(catalog, "challenge", {"id", "user_id"}) && has(catalog, "challenge_members", {"challenge_id", "user_id", "savings_id"}))
        addChallengeRules();
    // The catalogue of planned features is shown before sign-in as well.
    if (rules_.contains("feature_request") && rules_["feature_request"].isPublic)
        rules_["feature_request"].anonymousReads = true;
    // Bank connections are the bank functions' to write; clients only read them.
    if (has(catalog, "bank_connection", {"user_id"})) rules_["bank_connection"].manage = QStringLiteral("0");
    // A loan is its user's alone, also when its money moved through a shared wallet:
    // the wallet's other members neither read nor change it.
    for (const QString& loan : {QStringLiteral("loan"), QStringLiteral("loan_with_total")}) {
        if (has(catalog, loan, {"user_id"})) keepToOwner(loan);
    }
    for (const RelationInfo& r : catalog.relations()) {
        if (r.isView) continue;
        const QString references = referenceChecks(r);
        if (references.isEmpty()) continue;
        Rules& rules = rules_[r.name];
        rules.check += references;
        rules.insertCheck += references;
    }
}

QString RowAccess::referenceChecks(const RelationInfo& r) const {
    // A row may point only at rows the caller can see: otherwise the views that join
    // the target in (titles, totals) would show or change someone else's data.
    QString checks;
    for (const ColumnInfo& c : r.columns) {
        if (c.references.isEmpty() || c.name == "wallet_id" || c.name == "challenge_id" || c.name == "budget_id")
            continue;
        const QString target = c.references.section('.', 0, 0);
        const QString targetColumn = c.references.section('.', 1);
        const auto it = rules_.constFind(target);
        if (target == r.name || it == rules_.constEnd() || it->isPublic) continue;
        checks += QStringLiteral(" AND (%1 IS NULL OR %1 IN (SELECT %2 FROM %3 WHERE %4))")
                      .arg(SqlBuilder::quote(c.name), SqlBuilder::quote(targetColumn), SqlBuilder::quote(target), it->read);
    }
    return checks;
}

void RowAccess::addMembershipRules(const QString& ownWallets) {
    Rules& rules = rules_["wallet_members"];
    const QString ownersRow =
        "wallet_members.user_id IS (SELECT w.user_id FROM wallet w WHERE w.id = wallet_members.wallet_id)";
    // A membership is its user's own: only they change it (lock, archive, order).
    // (Null-safe comparisons throughout: a rule that comes out null would let the row pass.)
    rules.manage = "user_id IS current_user_id()";
    // Nobody but the wallet's owner holds the role "Owner".
    const QString ownerRole = " AND (role IS NOT 'Owner' OR " + ownersRow + ')';
    rules.check += ownerRole;
    // Joining writes one plain membership of the caller's own per wallet.
    rules.insertCheck += ownerRole + " AND (role IS 'Member' OR " + ownersRow +
                         ") AND (SELECT count(*) FROM wallet_members m WHERE m.wallet_id = wallet_members.wallet_id "
                         "AND m.user_id = wallet_members.user_id) = 1";
    // A member leaves, or the owner removes a member; the owner's own membership stays.
    rules.removal = "NOT (" + ownersRow + ") AND (user_id IS current_user_id() OR wallet_id IN " + ownWallets + ')';
}

void RowAccess::keepToOwner(const QString& relation) {
    Rules& rules = rules_[relation];
    rules.read = QStringLiteral("user_id IS current_user_id()");
    // Its wallet, when it names one, is still one the owner belongs to.
    rules.check = rules.insertCheck =
        "(" + rules.read + ") AND (wallet_id IS NULL OR wallet_id IN " + memberWallets_ + ')';
}

void RowAccess::addChallengeRules() {
    // The challenge row is its creator's: only they change or delete it, and it stays
    // theirs (the check after the write holds the creator as before). Members read it.
    Rules& challenge = rules_["challenge"];
    challenge.manage = "user_id IS current_user_id()";
    challenge.check = challenge.insertCheck = "user_id IS current_user_id()";

    // A membership is its user's own, points at one of their own "challenge" savings rows
    // that no other membership uses, and is written directly only into a challenge of
    // the caller's own (others join through join_challenge). One per user and challenge
    // is the server's to keep (a conflict, not a refusal).
    Rules& members = rules_["challenge_members"];
    const QString ownUnusedSavings =
        "savings_id IN (SELECT s.id FROM savings s WHERE s.user_id IS current_user_id() AND s.type IS 'challenge') "
        "AND NOT EXISTS (SELECT 1 FROM challenge_members o WHERE o.savings_id = challenge_members.savings_id "
        "AND o.rowid <> challenge_members.rowid)";
    members.check = members.insertCheck =
        "user_id IS current_user_id() AND challenge_id IN (SELECT c.id FROM challenge c WHERE c.user_id IS "
        "current_user_id()) AND " + ownUnusedSavings;
    members.manage = "user_id IS current_user_id()";
    // A member leaves by deleting their own row; the creator's row goes with the challenge.
    members.removal =
        "user_id IS current_user_id() AND user_id IS NOT (SELECT c.user_id FROM challenge c WHERE c.id = "
        "challenge_members.challenge_id)";
}

const RowAccess::Rules& RowAccess::rules(const QString& relation) const {
    const auto it = rules_.constFind(relation);
    return it == rules_.constEnd() ? denied_ : *it;
}

RowAccess::Rules RowAccess::rulesFor(const RelationInfo& r) const {
    Rules rules;
    const QString& name = r.name;
    const bool walletLike = (name == "wallet" || name.startsWith("wallet_view") || name.startsWith("wallet_with")) &&
                            r.hasColumn("id") && !r.hasColumn("wallet_id");
    const bool profileLike = name.startsWith("profile");
    if (profileLike && r.hasColumn("profile_id")) {
        rules.read = rules.check = "profile_id = current_user_id()";
        return rules;
    }
    if (profileLike && r.hasColumn("id")) {
        rules.read = rules.check = "id = current_user_id()";
        return rules;
    }
    if (walletLike) {
        rules.read = "id IN " + memberWallets_;
        rules.check = r.hasColumn("user_id") ? "user_id = current_user_id() OR " + rules.read : rules.read;
        return rules;
    }
    if (name == "challenge" && r.hasColumn("id")) {
        rules.read = "id IN " + memberChallenges_;
        rules.check = r.hasColumn("user_id") ? "user_id = current_user_id() OR " + rules.read : rules.read;
        return rules;
    }

    QStringList read;
    if (r.hasColumn("user_id")) read << "user_id = current_user_id()";
    if (r.hasColumn("wallet_id")) read << "wallet_id IN " + memberWallets_;
    // The challenge's own relations are its members' to read; a transaction that names a
    // challenge stays its author's (and its wallet's): members compare totals, not rows.
    if (r.hasColumn("challenge_id") && name.startsWith("challenge")) read << "challenge_id IN " + memberChallenges_;
    if (r.hasColumn("budget_id") && name != "budget" && rules_.contains("budget"))
        read << "budget_id IN (SELECT id FROM budget WHERE " + rules_.value("budget").read + ')';
    if (read.isEmpty() && r.hasColumn("category_id") && rules_.contains("category"))
        read << "category_id IN (SELECT id FROM category WHERE " + rules_.value("category").read + ')';
    // A view without owner columns could show anyone's rows: it is served to nobody.
    if (read.isEmpty() && r.isView) return denied_;
    if (read.isEmpty()) {
        rules.isPublic = true;
        rules.read = QStringLiteral("1");
        rules.check = QStringLiteral("0");
        return rules;
    }
    rules.read = '(' + read.join(" OR ") + ')';
    // A wallet's rows are read through its membership: a row that names a wallet shows
    // only to the wallet's members, its author's own row included once they have left.
    if (r.hasColumn("wallet_id")) rules.read += " AND (wallet_id IS NULL OR wallet_id IN " + memberWallets_ + ')';

    // A written row must not point into a wallet or challenge the caller is not part
    // of, nor carry another user's id outside a shared wallet.
    QStringList check{rules.read};
    QString joinWallet;
    if (r.hasColumn("wallet_id")) {
        check << "wallet_id IS NULL OR wallet_id IN " + memberWallets_;
        if (name == "wallet_members") {
            // A membership row must not vouch for itself: joining needs the wallet's
            // owner, another membership, or an open invitation.
            joinWallet = "wallet_id IN (SELECT id FROM wallet WHERE user_id = current_user_id()) OR wallet_id IN "
                         "(SELECT m.wallet_id FROM wallet_members m WHERE m.user_id = current_user_id() AND "
                         "m.rowid <> wallet_members.rowid)";
            // Or the joining user read an invitation of the wallet by its id, which
            // only those it was sent to know, and the invitation is still open.
            if (has(catalog_, "wallet_invites", {"id", "wallet_id", "is_active"}))
                joinWallet += " OR (user_id = current_user_id() AND wallet_id IN "
                              "(SELECT i.wallet_id FROM wallet_invites i JOIN _invite_presentations p ON p.invite_id = i.id "
                              "WHERE i.is_active AND p.user_id = current_user_id()))";
        }
    }
    if (r.hasColumn("challenge_id")) {
        QString challenge = "challenge_id IS NULL OR challenge_id IN " + memberChallenges_;
        if (name == "challenge_members") challenge += " OR user_id = current_user_id()";
        check << challenge;
    }
    if (r.hasColumn("user_id")) {
        QString user = "user_id IS NULL OR user_id = current_user_id()";
        if (r.hasColumn("wallet_id") && name != "wallet_members") user += " OR wallet_id IN " + memberWallets_;
        check << user;
    }
    for (QString& c : check) c = '(' + c + ')';
    rules.check = check.join(" AND ");
    if (!joinWallet.isEmpty()) rules.insertCheck = rules.check + " AND (" + joinWallet + ')';
    return rules;
}
