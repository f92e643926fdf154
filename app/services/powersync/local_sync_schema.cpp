/*
 * Describes the local database: six tables with their indexes, and the SQL text of two views that
 * join them for reading. Nothing is executed here; callers receive the schema and the statements.
 * Rows refer to categories, subcategories and wallets by the numeric server_id, while profiles are
 * found by their id. The views name tables and columns as plain text, so a rename in the schema
 * must be repeated in them by hand, as no compiler check links the two.
 */
#include "services/powersync/local_sync_schema.h"

namespace {

SyncColumn text(const char* name) { return {QString::fromLatin1(name), SyncColumnType::Text}; }
SyncColumn integer(const char* name) { return {QString::fromLatin1(name), SyncColumnType::Integer}; }
SyncColumn real(const char* name) { return {QString::fromLatin1(name), SyncColumnType::Real}; }
SyncIndex index(const char* name, QList<SyncIndexColumn> columns) { return {QString::fromLatin1(name), columns}; }
// The flag is true for a descending column.
SyncIndexColumn asc(const char* name) { return {QString::fromLatin1(name), false}; }
SyncIndexColumn desc(const char* name) { return {QString::fromLatin1(name), true}; }

}  // namespace

// No table lists an id column, yet the views read i.id and p.id and the uploader addresses rows by
// their entry's id, so id has to come with every table without being declared here.
SyncSchema localSyncSchema() {
    // Truth values are integers, 1 or 0. DovraBackendConnector turns is_audio, is_onboarding and
    // is_recurring back into booleans by name, and strips server_id and image_local_path before an
    // upload, so a new truth value or device-only column needs adding there too. The
    // by_wallet_date index suits reading one wallet's entries newest first.
    SyncTable input{QStringLiteral("input"),
                    {integer("server_id"), integer("version"), text("user_id"), text("item"), real("amount"),
                     text("date"), text("type"), text("message_out"), text("message_in"), integer("category_id"),
                     integer("wallet_id"), integer("source_wallet_id"), integer("destination_wallet_id"),
                     integer("linking_transfer_id"), integer("is_audio"), integer("is_onboarding"),
                     integer("savings_id"), integer("linking_savings_id"), integer("debt_id"),
                     integer("linking_debt_id"), integer("loan_id"), integer("linking_loan_id"), text("image_url"),
                     text("note"), text("challenge_id"), integer("subcategory_id"), integer("is_recurring"),
                     text("created_at"), real("original_amount"), text("original_currency"), real("exchange_rate"),
                     text("image_local_path")},
                    {index("by_user", {asc("user_id")}), index("by_wallet_date", {asc("wallet_id"), desc("date")}),
                     index("by_category", {asc("category_id")})}};
    // Has no server_id: the input view matches a profile's id with the entry's user_id. That
    // lookup needs no index from this list.
    SyncTable profile{QStringLiteral("profile"),
                      {text("name"), text("base_currency"), integer("month_start"), text("dovra_language"),
                       integer("initial_setup"), integer("walkthrough_completed"), integer("ask_chips_shown"),
                       text("timezone"), integer("streak_count"), integer("highest_streak"), text("last_log_time")},
                      {}};
    // The cat_by_server index serves the joins of both views, which look a category up by
    // server_id for each entry.
    SyncTable category{QStringLiteral("category"),
                       {integer("server_id"), text("user_id"), text("title"), text("type"), text("icon_data"),
                        text("icon_image_url"), integer("icon_id"), integer("wallet_id"), text("created_at")},
                       {index("cat_by_user", {asc("user_id")}), index("cat_by_server", {asc("server_id")})}};
    SyncTable subcategory{QStringLiteral("subcategory"),
                          {integer("server_id"), text("user_id"), integer("category_id"), text("title"),
                           text("created_at")},
                          {index("sub_by_category", {asc("category_id")}), index("sub_by_server", {asc("server_id")})}};
    // The wal_by_server index serves three joins per entry in the input view: its own wallet, the
    // source and the destination.
    SyncTable wallet{QStringLiteral("wallet"),
                     {integer("server_id"), text("user_id"), text("name"), real("initial_balance"),
                      text("currency_code"), text("currency_symbol"), text("type"), integer("to_be_deleted"),
                      real("credit_limit"), integer("due_date"), text("created_at")},
                     {index("wal_by_user", {asc("user_id")}), index("wal_by_server", {asc("server_id")})}};
    // Keeps user_name on the membership itself, so an entry made by another member can show a name
    // even when that member's profile is not in the local table.
    SyncTable walletMembers{QStringLiteral("wallet_members"),
                            {integer("server_id"), integer("wallet_id"), text("user_id"), text("role"),
                             text("join_at"), integer("is_locked"), integer("sequence"), integer("is_archived"),
                             text("created_at"), text("user_name")},
                            {index("wm_by_wallet", {asc("wallet_id")}), index("wm_by_user", {asc("user_id")})}};
    return SyncSchema{{input, profile, category, subcategory, wallet, walletMembers}};
}

// Gives one row per entry. The left joins keep an entry whose category, wallet or profile is not
// present locally, with nulls in the joined columns. This relies on server_id being unique within
// each joined table, since a duplicate would repeat the entry. The id column is null until the
// entry has a server_id, so client_uuid is the key that identifies a row from the start.
QString localInputViewSql() {
    // MAX with two arguments is SQLite's scalar form, not an aggregate: 0 membership rows give a
    // count of 1, and 3 give 3. The savings, debt and loan titles have no local table behind them,
    // so they are constant nulls that keep the columns present. The user name comes from the
    // membership in the entry's wallet first, then from the profile.
    return QStringLiteral(R"(CREATE VIEW input_view AS
SELECT
  i.server_id AS id,
  i.id AS client_uuid,
  i.created_at, i.item, i.amount, i.date, i.type, i.message_out, i.message_in, i.user_id,
  i.category_id, i.wallet_id, i.source_wallet_id, i.destination_wallet_id, i.linking_transfer_id,
  i.is_audio, i.is_onboarding, i.savings_id, i.linking_savings_id, i.debt_id, i.linking_debt_id,
  i.image_url, i.note, i.challenge_id, i.subcategory_id,
  c.title AS category_title,
  c.icon_image_url AS icon_image_url,
  c.type AS category_type,
  s.title AS subcategory_title,
  w.name AS wallet_name,
  w.currency_code AS wallet_currency_code,
  w.currency_symbol AS wallet_currency_symbol,
  MAX(1, (SELECT COUNT(*) FROM wallet_members m WHERE m.wallet_id = i.wallet_id)) AS wallet_member_count,
  sw.name AS source_wallet_name,
  dw.name AS destination_wallet_name,
  NULL AS savings_title,
  NULL AS savings_type,
  NULL AS debt_title,
  COALESCE((SELECT m.user_name FROM wallet_members m
            WHERE m.wallet_id = i.wallet_id AND m.user_id = i.user_id AND m.user_name IS NOT NULL
            LIMIT 1),
           p.name) AS user_name,
  i.is_recurring, i.loan_id, i.linking_loan_id,
  NULL AS loan_title,
  NULL AS loan_counterparty_name,
  NULL AS loan_direction,
  i.original_amount, i.original_currency, i.exchange_rate
FROM input i
LEFT JOIN category c ON c.server_id = i.category_id
LEFT JOIN subcategory s ON s.server_id = i.subcategory_id
LEFT JOIN wallet w ON w.server_id = i.wallet_id
LEFT JOIN wallet sw ON sw.server_id = i.source_wallet_id
LEFT JOIN wallet dw ON dw.server_id = i.destination_wallet_id
LEFT JOIN profile p ON p.id = i.user_id)");
}

// Gives one row per wallet and member, so a wallet with 3 membership rows, its owner's among them,
// appears 3 times with the same totals; filter by member_user_id before summing across wallets. An
// owner added without a membership row gets the wallet's created_at as join date and 0 for locked,
// sequence and archived. A wallet with neither members nor an owner yields no row. Entries without
// a matching category count in neither expense nor income, and a transfer counts only among
// entries whose wallet_id is this wallet. COALESCE turns the null sum of an empty wallet into 0.
QString localWalletViewWithMembersSql() {
    // The member set: every membership row, plus the owner when the owner has none.
    return QStringLiteral(R"(CREATE VIEW wallet_view_with_members AS
WITH members AS (
  SELECT m.wallet_id AS wallet_id, m.user_id AS member_user_id, m.join_at AS join_at,
         m.is_locked AS is_locked, m.sequence AS sequence, m.is_archived AS is_archived
  FROM wallet_members m
  UNION ALL
  SELECT w.server_id, w.user_id, NULL, NULL, NULL, NULL
  FROM wallet w
  WHERE w.user_id IS NOT NULL
    AND NOT EXISTS (SELECT 1 FROM wallet_members m2 WHERE m2.wallet_id = w.server_id AND m2.user_id = w.user_id)
)
SELECT
  w.server_id AS id,
  w.created_at, w.name, w.initial_balance, w.currency_code, w.currency_symbol, w.user_id,
  MAX(1, (SELECT COUNT(*) FROM wallet_members m WHERE m.wallet_id = w.server_id)) AS member_count,
  w.to_be_deleted, w.type,
  mb.member_user_id,
  COALESCE(mb.join_at, w.created_at) AS join_wallet_date,
  COALESCE(mb.is_locked, 0) AS is_locked,
  COALESCE(mb.sequence, 0) AS sequence,
  COALESCE((SELECT SUM(i.amount) FROM input i JOIN category c ON c.server_id = i.category_id
            WHERE i.wallet_id = w.server_id AND c.type = 'Expense'), 0) AS total_expense,
  COALESCE((SELECT SUM(i.amount) FROM input i JOIN category c ON c.server_id = i.category_id
            WHERE i.wallet_id = w.server_id AND c.type = 'Income'), 0) AS total_income,
  COALESCE((SELECT SUM(i.amount) FROM input i
            WHERE i.wallet_id = w.server_id AND i.source_wallet_id = w.server_id), 0) AS total_transfer_out,
  COALESCE((SELECT SUM(i.amount) FROM input i
            WHERE i.wallet_id = w.server_id AND i.destination_wallet_id = w.server_id), 0) AS total_transfer_in,
  w.credit_limit, w.due_date,
  COALESCE(mb.is_archived, 0) AS is_archived
FROM wallet w
JOIN members mb ON mb.wallet_id = w.server_id)");
}
