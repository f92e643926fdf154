#pragma once

#include "core/schema_catalog.h"
#include "core/sqlite_connection.h"

// Keeps each loan's completed_at in its own column: set to the moment its repayments
// first reach the principal, kept through later repayments, and cleared once they no
// longer do (a repayment changed or deleted, the principal raised). Triggers on the
// repayments (input rows with loan_id) and on the loan's principal do it, whoever
// writes. Nothing is made when the described schema lacks the columns.
void createLoanCompletionTriggers(SqliteConnection& db, const SchemaCatalog& catalog);
