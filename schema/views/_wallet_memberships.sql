-- Every membership of a wallet, including an owner who has no membership row of their
-- own yet: the wallet views list one row per entry.
CREATE VIEW _wallet_memberships AS
SELECT wallet_id, user_id, role, user_name, join_at, is_locked, sequence, is_archived FROM wallet_members
UNION ALL
SELECT o.id, o.user_id, 'Owner', NULL, NULL, NULL, NULL, NULL FROM wallet o
WHERE o.user_id IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM wallet_members x WHERE x.wallet_id = o.id AND x.user_id = o.user_id);
