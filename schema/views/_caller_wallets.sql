-- The wallets the caller owns or is a member of.
CREATE VIEW _caller_wallets AS
SELECT wallet_id FROM wallet_members WHERE user_id = current_user_id()
UNION
SELECT id FROM wallet WHERE user_id = current_user_id();
