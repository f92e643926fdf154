-- Records of the savings behind challenge memberships, with the challenge's currency
-- symbol (a challenge's savings row has none of its own).
CREATE VIEW input_challenge_view AS
SELECT v.id, v.created_at, v.item, v.amount, v.date, v.category_id, v.user_id, v.challenge_id, v.savings_id,
       v.linking_transfer_id, v.linking_wallet_id, v.wallet_name, v.wallet_currency_code,
       c.currency_symbol AS savings_currency_symbol
FROM input_savings_view v
LEFT JOIN challenge c ON c.id = v.challenge_id
WHERE v.savings_id IN (SELECT savings_id FROM challenge_members WHERE savings_id IS NOT NULL);
