-- Goal and debt records with the wallet of their transfer leg (the input row that
-- linking_transfer_id names), when the money moved through a wallet. Only the
-- record author's own leg counts, so a record cannot name someone else's wallet, and
-- only in a wallet the caller belongs to: a wallet's rows are read through membership.
CREATE VIEW _input_with_leg_wallet AS
SELECT i.*, leg.wallet_id AS linking_wallet_id, lw.name AS leg_wallet_name,
       lw.currency_code AS leg_wallet_currency_code
FROM input i
LEFT JOIN input leg ON leg.id = i.linking_transfer_id AND leg.user_id IS i.user_id
  AND leg.wallet_id IN (SELECT wallet_id FROM _caller_wallets)
LEFT JOIN wallet lw ON lw.id = leg.wallet_id;
