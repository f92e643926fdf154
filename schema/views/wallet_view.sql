-- Wallets with their member count.
CREATE VIEW wallet_view AS
SELECT w.*, MAX(1, COALESCE(mc.member_count, 0)) AS member_count
FROM wallet w
LEFT JOIN _wallet_member_counts mc ON mc.wallet_id = w.id;
