-- Deposits and withdrawals of savings goals, with the goal's currency symbol and the
-- wallet the money came from or went to.
CREATE VIEW input_savings_view AS
SELECT r.id, r.created_at, r.item, r.amount, r.date, r.category_id, r.user_id, r.challenge_id,
       r.savings_id, r.linking_transfer_id, r.linking_wallet_id,
       r.leg_wallet_name AS wallet_name, r.leg_wallet_currency_code AS wallet_currency_code,
       s.currency_symbol AS savings_currency_symbol
FROM _input_with_leg_wallet r
JOIN savings s ON s.id = r.savings_id;
