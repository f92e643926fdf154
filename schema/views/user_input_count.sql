-- How many transactions the caller has logged, in the wallets they belong to and in no
-- wallet (a wallet's rows are read through its membership).
CREATE VIEW user_input_count AS
SELECT user_id, count(*) AS input_count FROM input
WHERE user_id IS NOT NULL AND (wallet_id IS NULL OR wallet_id IN (SELECT wallet_id FROM _caller_wallets))
GROUP BY user_id;
