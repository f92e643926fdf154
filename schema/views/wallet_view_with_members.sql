-- One row per wallet and member, with the member's own order, lock and archive flags
-- and the wallet's totals. Income and expense are classified by the category's type;
-- each leg of a transfer counts in the wallet it is attached to.
CREATE VIEW wallet_view_with_members AS
SELECT
  w.id, w.created_at, w.name, w.initial_balance, w.currency_code, w.currency_symbol, w.user_id,
  MAX(1, COALESCE(mc.member_count, 0)) AS member_count,
  w.to_be_deleted, w.type,
  m.user_id AS member_user_id,
  COALESCE(m.join_at, w.created_at) AS join_wallet_date,
  COALESCE(m.is_locked, 0) AS is_locked,
  COALESCE(m.sequence, 0) AS sequence,
  COALESCE((SELECT sum(i.amount) FROM input i JOIN category k ON k.id = i.category_id
            WHERE i.wallet_id = w.id AND k.type = 'Expense'), 0) AS total_expense,
  COALESCE((SELECT sum(i.amount) FROM input i JOIN category k ON k.id = i.category_id
            WHERE i.wallet_id = w.id AND k.type = 'Income'), 0) AS total_income,
  COALESCE((SELECT sum(i.amount) FROM input i WHERE i.wallet_id = w.id AND i.source_wallet_id = w.id), 0)
    AS total_transfer_out,
  COALESCE((SELECT sum(i.amount) FROM input i WHERE i.wallet_id = w.id AND i.destination_wallet_id = w.id), 0)
    AS total_transfer_in,
  w.credit_limit, w.due_date,
  COALESCE(m.is_archived, 0) AS is_archived
FROM wallet w
JOIN _wallet_memberships m ON m.wallet_id = w.id
LEFT JOIN _wallet_member_counts mc ON mc.wallet_id = w.id;
