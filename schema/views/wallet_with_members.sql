-- One row per wallet and member: the wallet's columns with the member's role, name
-- (their profile name, else the name stored with the membership) and own flags.
CREATE VIEW wallet_with_members AS
SELECT
  w.id, w.created_at, w.name, w.initial_balance, w.currency_code, w.currency_symbol, w.user_id,
  w.to_be_deleted, w.type, w.credit_limit, w.due_date,
  m.user_id AS member_user_id,
  COALESCE(m.role, CASE WHEN m.user_id = w.user_id THEN 'Owner' ELSE 'Member' END) AS member_role,
  COALESCE(p.name, m.user_name) AS member_name,
  COALESCE(m.join_at, w.created_at) AS join_wallet_date,
  COALESCE(m.is_locked, 0) AS is_locked,
  COALESCE(m.sequence, 0) AS sequence,
  COALESCE(m.is_archived, 0) AS is_archived
FROM wallet w
JOIN _wallet_memberships m ON m.wallet_id = w.id
LEFT JOIN profile p ON p.id = m.user_id;
