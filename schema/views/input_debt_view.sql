-- Repayments of debts, with the debt's currency symbol and the wallet they were paid from.
CREATE VIEW input_debt_view AS
SELECT r.id, r.created_at, r.item, r.amount, r.date, r.category_id, r.user_id,
       r.debt_id, r.linking_transfer_id, r.linking_wallet_id,
       r.leg_wallet_name AS wallet_name, r.leg_wallet_currency_code AS wallet_currency_code,
       d.currency_symbol AS debt_currency_symbol
FROM _input_with_leg_wallet r
JOIN debt d ON d.id = r.debt_id;
