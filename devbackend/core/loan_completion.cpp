/*
 * Turns one UPDATE statement into the body of four triggers, three on input and one on loan, so
 * that SQLite recomputes completed_at as part of the write that changed a repayment or the loan.
 * The triggers differ just in which loan ids they pass to the shared builder.
 */
#include "core/loan_completion.h"

#include <QString>

namespace {

bool hasColumns(const SchemaCatalog& catalog, const char* relation, std::initializer_list<const char*> columns) {
    const RelationInfo* r = catalog.relation(QString::fromLatin1(relation));
    if (!r || r->isView) return false;
    for (const char* c : columns) {
        if (!r->hasColumn(QString::fromLatin1(c))) return false;
    }
    return true;
}

// Brings completed_at of the loans matched by `loans` (an SQL condition on loan.id) in
// line with their repayments; a loan whose mark is already right is not written.
QString syncCompletion(const QString& loans) {
    // A loan counts as complete when flagged so, or when its principal is positive and covered: 60
    // + 40 against 100 is complete, 60 alone is not. A null or zero principal needs the flag,
    // since an empty sum of 0 would otherwise cover it.
    const QString complete =
        "(COALESCE(loan.completed, 0) OR (COALESCE(loan.principal_amount, 0) > 0 AND "
        "(SELECT COALESCE(sum(i.amount), 0) FROM input i WHERE i.loan_id = loan.id) >= loan.principal_amount))";
    // COALESCE keeps an earlier moment; CASE without ELSE yields NULL, which clears the mark.
    const QString mark = "CASE WHEN " + complete +
                         " THEN COALESCE(loan.completed_at, strftime('%Y-%m-%dT%H:%M:%f', 'now') || '+00:00') END";
    // IS NOT compares NULLs as ordinary values, where <> would skip a loan whose mark is still
    // empty.
    return "UPDATE loan SET completed_at = " + mark + " WHERE " + loans + " AND completed_at IS NOT " + mark + ';';
}

}  // namespace

void createLoanCompletionTriggers(SqliteConnection& db, const SchemaCatalog& catalog) {
    if (!hasColumns(catalog, "loan", {"id", "principal_amount", "completed", "completed_at"}) ||
        !hasColumns(catalog, "input", {"loan_id", "amount"}))
        return;
    // Dropping first replaces trigger bodies left in an existing database.
    const QString sql =
        "DROP TRIGGER IF EXISTS _loan_completion_repaid; "
        "CREATE TRIGGER _loan_completion_repaid AFTER INSERT ON input WHEN NEW.loan_id IS NOT NULL BEGIN " +
        syncCompletion("loan.id = NEW.loan_id") +
        " END; "
        "DROP TRIGGER IF EXISTS _loan_completion_changed; "
        "CREATE TRIGGER _loan_completion_changed AFTER UPDATE OF amount, loan_id ON input "
        "WHEN OLD.loan_id IS NOT NULL OR NEW.loan_id IS NOT NULL BEGIN " +
        syncCompletion("loan.id IN (OLD.loan_id, NEW.loan_id)") +
        " END; "
        "DROP TRIGGER IF EXISTS _loan_completion_removed; "
        "CREATE TRIGGER _loan_completion_removed AFTER DELETE ON input WHEN OLD.loan_id IS NOT NULL BEGIN " +
        syncCompletion("loan.id = OLD.loan_id") +
        " END; "
        "DROP TRIGGER IF EXISTS _loan_completion_principal; "
        "CREATE TRIGGER _loan_completion_principal AFTER UPDATE OF principal_amount, completed ON loan BEGIN " +
        syncCompletion("loan.id = NEW.id") + " END;";
    db.exec(sql.toStdString());
}
